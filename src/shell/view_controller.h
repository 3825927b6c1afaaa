#pragma once
// The home screen (scene "homePage" of storyboard "Main"): the banner
// carousel at the top, in the funcsPic container, and the grid of nine
// buttons that open the app's screens. The menu item of its navigation bar
// opens and closes the side menu.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/view_controller.h"

class ViewController : public ui::ViewController {
 public:
  ViewController() = default;

  void viewDidLoad() override;

  // The grid buttons' action: opens the screen of the sender's tag.
  void clickFunc(ui::Sender sender);
  // Opens the shell's side menu when closed, closes it when open.
  void toggleSideMenu(ui::Sender sender);

  // Where each grid tag leads: storyboard and scene. Tags outside 1 to 9
  // lead where tag 1 does.
  struct Destination {
    const char* storyboard;
    const char* scene;
  };
  static Destination destinationForTag(int tag);

  std::weak_ptr<ui::View> funcsPic;
  // The bundle images the banner shows, in order.
  std::vector<std::string> localImageArray{"1", "2", "3", "4"};
};
