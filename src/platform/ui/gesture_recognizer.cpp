#include "platform/ui/gesture_recognizer.h"

#include "platform/ui/view.h"

namespace ui {

std::shared_ptr<View> GestureRecognizer::view() const {
  return view_ ? std::static_pointer_cast<View>(view_->shared_from_this()) : nullptr;
}

void GestureRecognizer::recognize(Point location) {
  location_ = location;
  auto self = shared_from_this();
  if (action_) action_(self);
}

}  // namespace ui
