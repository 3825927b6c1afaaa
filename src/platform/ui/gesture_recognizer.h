#pragma once
// Gesture recognisers: a tap on a view calls its action with the recogniser.
#include <memory>

#include "platform/ui/object.h"

namespace ui {

class GestureRecognizer : public Object {
 public:
  explicit GestureRecognizer(Action action) : action_(std::move(action)) {}

  // Platform use: the view it was added to saw the gesture.
  void recognize();

 private:
  Action action_;
};

class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  template <class T>
  TapGestureRecognizer(const std::shared_ptr<T>& target, void (T::*method)(Sender))
      : GestureRecognizer(actionOf(target, method)) {}
};

}  // namespace ui
