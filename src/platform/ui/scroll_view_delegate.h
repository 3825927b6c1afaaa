#pragma once
// What a scroll view tells its delegate while it scrolls.

namespace ui {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // After every change of the content offset (a drag, a deceleration, the
  // wheel or code).
  virtual void scrollViewDidScroll(ScrollView& scrollView) {}
  // A drag starts: the user's press has moved far enough.
  virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
  // The user let go; `willDecelerate` when the content keeps moving (kinetic
  // motion, snapping to a page or back inside the content).
  virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {}
};

}  // namespace ui
