/*
 * Puts the banner on the home screen and turns a grid button's tag into a screen to open. A tap
 * goes from clickFunc through destinationForTag to a storyboard scene, which DetailPush then
 * shows. A storyboard that fails to load or lacks the scene ends in a console line, and the home
 * screen stays.
 */
#include "shell/view_controller.h"

#include <array>

#include "kit/detail_push.h"
#include "platform/base/console.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/side_menu.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "shell/cycle_picture_view.h"

UI_REGISTER_CLASS(ViewController,
                  .outlet("funcsPic", &ViewController::funcsPic)
                  .action("clickFunc:", &ViewController::clickFunc)
                  .action("toggleSideMenu:", &ViewController::toggleSideMenu))

namespace {

// The order is the lookup: index n serves tag n + 1, so moving a row changes which button opens
// it.
constexpr std::array<ViewController::Destination, 9> kGrid{{
    {"Main", "wyfh"},  // 1 shipping request
    {"Main", "slgj"},  // 2 acceptance tracking
    {"One", "ydcx"},   // 3 cargo query
    {"Two", "cxhcx"},  // 4 car and container location
    {"Main", "hycp"},  // 5 freight products
    {"Main", "qvrx"},  // 6 regional express
    {"Main", "jgxx"},  // 7 price information
    {"Two", "pscx"},   // 8 delivery query
    {"Main", "tzgg"},  // 9 notices
}};

}  // namespace

ViewController::Destination ViewController::destinationForTag(int tag) {
  // clickFunc passes 0 for a sender that is not a view, which ends here too.
  if (tag < 1 || tag > static_cast<int>(kGrid.size())) return kGrid[0];
  return kGrid[static_cast<std::size_t>(tag - 1)];
}

void ViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  setAutomaticallyAdjustsScrollViewInsets(false);
  ui::Rect frame = view()->frame();
  // The height is the view's divided by 5.5, about 121 points for a view 667 high.
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, frame.width(), frame.height() / 5.5), std::nullopt);
  banner->setBackgroundColor(ui::Color::black());
  banner->setLocalImageArray(localImageArray);
  if (auto container = funcsPic.lock()) container->addSubview(banner);
}

void ViewController::clickFunc(ui::Sender sender) {
  auto button = std::dynamic_pointer_cast<ui::View>(sender);
  Destination to = destinationForTag(button ? button->tag() : 0);
  ui::ViewControllerPtr next;
  try {
    auto board = ui::Storyboard::named(to.storyboard);
    // Asking first keeps a missing scene apart from a storyboard that cannot be loaded: next stays
    // null and is reported below.
    if (board->hasScene(to.scene)) next = board->instantiateViewController(to.scene);
  } catch (const ui::LoadError& e) {
    base::console(std::string("home: ") + e.what());
    return;
  }
  if (!next) {
    base::console(std::string("home: the screen \"") + to.scene + "\" of storyboard \"" + to.storyboard +
                  "\" is not in the bundle yet");
    return;
  }
  DetailPush::push(*this, next);
}

void ViewController::toggleSideMenu(ui::Sender) {
  auto container = ui::SideMenu::containerOf(*this);
  if (auto menu = container ? container->menu() : nullptr) menu->toggle();
}
