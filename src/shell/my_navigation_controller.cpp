/*
 * Builds the side menu once the shell's own view has loaded. The navigation bar is raised last,
 * since a view added after it would lie over it.
 */
#include "shell/my_navigation_controller.h"

#include "platform/ui/class_registry.h"
#include "shell/my_menu_table_view_controller.h"

UI_REGISTER_CLASS(MyNavigationController)

void MyNavigationController::viewDidLoad() {
  SideMenuNavigationController::viewDidLoad();
  auto menuTable = std::make_shared<MyMenuTableViewController>();
  setMenu(ui::SideMenu::create(view(), menuTable, ui::SideMenuPosition::Left));
  if (auto m = menu()) m->setWidth(kMenuWidth);
  // The bar stays above the menu.
  view()->bringSubviewToFront(navigationBar());
}
