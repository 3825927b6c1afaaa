#pragma once
// Pushing the next screen: the pushing screen's back item becomes a plain
// item with an empty title (so the next screen's back button shows none),
// then the next screen is pushed, animated. Without a navigation controller
// nothing is pushed.
#include "platform/ui/view_controller.h"

class DetailPush {
 public:
  // Sets the empty-titled back item and pushes. False when nothing was pushed.
  static bool push(ui::ViewController& from, const ui::ViewControllerPtr& next);
  // For screens that set the back item once, when their view loads.
  static void setBackItem(ui::ViewController& from);
  static bool pushKeepingBackItem(ui::ViewController& from, const ui::ViewControllerPtr& next);
};
