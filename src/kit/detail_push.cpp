/*
 * Acts on the pushing screen's navigation item, because a navigation controller takes the next
 * screen's back button from the screen beneath it. The item therefore has to be set before the
 * push.
 */
#include "kit/detail_push.h"

#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_controller.h"

void DetailPush::setBackItem(ui::ViewController& from) {
  from.navigationItem().setBackBarButtonItem(std::make_shared<ui::BarButtonItem>("", ui::BarButtonItemStyle::Plain));
}

bool DetailPush::push(ui::ViewController& from, const ui::ViewControllerPtr& next) {
  setBackItem(from);
  return pushKeepingBackItem(from, next);
}

bool DetailPush::pushKeepingBackItem(ui::ViewController& from, const ui::ViewControllerPtr& next) {
  auto navigation = from.navigationController();
  // Checked after push has set the back item, so that item stays changed even when the result is
  // false.
  if (!navigation || !next) return false;
  navigation->pushViewController(next, true);
  return true;
}
