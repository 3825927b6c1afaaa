/*
 * Runs the stored action, if set, with the recogniser as sender, holding a reference so it
 * outlives the call.
 */
#include "platform/ui/gesture_recognizer.h"

namespace ui {

void GestureRecognizer::recognize() {
  auto self = shared_from_this();
  if (action_) action_(self);
}

}  // namespace ui
