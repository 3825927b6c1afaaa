#pragma once
// A navigation controller that owns a side menu; the menu installs screens
// with setContent.
#include <memory>

#include "platform/ui/navigation_controller.h"
#include "platform/ui/side_menu.h"

namespace ui {

class SideMenuNavigationController : public NavigationController {
 public:
  SideMenuNavigationController();
  // A controller with a content screen and a menu made over its view when
  // the view loads (left, default look).
  SideMenuNavigationController(const ViewControllerPtr& menuViewController, const ViewControllerPtr& contentViewController);

  std::shared_ptr<SideMenu> menu() const { return menu_; }
  void setMenu(const std::shared_ptr<SideMenu>& menu) { menu_ = menu; }

  // Closes the menu, hides the screen's back button and makes the screen the
  // only one on the stack, animated.
  void setContent(const ViewControllerPtr& controller);

  void viewDidLoad() override;

 private:
  std::shared_ptr<SideMenu> menu_;
  ViewControllerPtr pendingMenuController_;
};

using SideMenuNavigationControllerPtr = std::shared_ptr<SideMenuNavigationController>;

}  // namespace ui
