#pragma once
// Gesture recognisers: a tap on a view calls its action with the recogniser.
#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/object.h"

namespace ui {

class View;

class GestureRecognizer : public Object {
 public:
  explicit GestureRecognizer(Action action) : action_(std::move(action)) {}
  std::shared_ptr<View> view() const;
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  Point locationInView() const { return location_; }

  // Platform use.
  void attach(View* view) { view_ = view; }
  void recognize(Point location);

 private:
  Action action_;
  View* view_ = nullptr;
  bool enabled_ = true;
  Point location_;
};

class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  template <class T>
  TapGestureRecognizer(const std::shared_ptr<T>& target, void (T::*method)(Sender))
      : GestureRecognizer(actionOf(target, method)) {}
};

}  // namespace ui
