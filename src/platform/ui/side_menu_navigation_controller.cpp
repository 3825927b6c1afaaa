/*
 * Creates the side menu over the navigation controller's own view once that view has loaded, and
 * swaps the content screen on request. The menu controller waits in a pending member until then,
 * since the menu needs a view to attach to.
 */
#include "platform/ui/side_menu_navigation_controller.h"

namespace ui {

SideMenuNavigationController::SideMenuNavigationController() = default;

SideMenuNavigationController::SideMenuNavigationController(const ViewControllerPtr& menuViewController,
                                                           const ViewControllerPtr& contentViewController)
    : NavigationController(contentViewController), pendingMenuController_(menuViewController) {}

void SideMenuNavigationController::viewDidLoad() {
  NavigationController::viewDidLoad();
  if (!pendingMenuController_) return;
  menu_ = SideMenu::create(view(), pendingMenuController_);
  // Cleared so that another viewDidLoad would not build a second menu.
  pendingMenuController_.reset();
  // Creating the menu put its views on top, so the bar is raised above them afterwards.
  view()->bringSubviewToFront(navigationBar());
}

void SideMenuNavigationController::setContent(const ViewControllerPtr& controller) {
  if (!controller) return;
  if (menu_) menu_->close();
  controller->navigationItem().setHidesBackButton(true);
  setViewControllers({controller}, true);
}

}  // namespace ui
