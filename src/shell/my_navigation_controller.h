#pragma once
// The navigation shell: the app's first screen, holding the home screen and
// a side menu on the left, 180 points wide, under the navigation bar.
#include "platform/ui/side_menu_navigation_controller.h"

class MyNavigationController : public ui::SideMenuNavigationController {
 public:
  MyNavigationController() = default;
  MyNavigationController(const ui::ViewControllerPtr& menuViewController,
                         const ui::ViewControllerPtr& contentViewController)
      : SideMenuNavigationController(menuViewController, contentViewController) {}

  void viewDidLoad() override;
  void didReceiveMemoryWarning() override { SideMenuNavigationController::didReceiveMemoryWarning(); }

  static constexpr double kMenuWidth = 180;
};
