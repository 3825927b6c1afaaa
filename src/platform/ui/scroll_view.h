#pragma once
// A view that shows a part of larger content: its bounds origin is the
// content offset, so its subviews (placed in content coordinates) move as it
// scrolls. The user scrolls it by dragging with the mouse or a finger (with
// kinetic deceleration after a fast drag) and with the wheel.
#include <memory>

#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/view.h"

namespace ui {

namespace qt {
class DragParticipant;
}

class ScrollView : public View {
 public:
  explicit ScrollView(Rect frame = {});
  ~ScrollView() override;

  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size);
  Point contentOffset() const { return bounds().origin; }
  // Moves at once, or animated inside View::animate.
  void setContentOffset(Point offset);
  void setContentOffset(Point offset, bool animated);
  // Extra room around the content. Content that was scrolled to its top
  // (or left) edge stays there when the inset changes.
  EdgeInsets contentInset() const { return inset_; }
  void setContentInset(const EdgeInsets& inset);

  // The range the offset keeps to when the user scrolls.
  Point minimumContentOffset() const;
  Point maximumContentOffset() const;
  // Scrolls as little as needed to show a rectangle of the content.
  void scrollRectToVisible(const Rect& rect, bool animated);

  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  // Drags end on a multiple of the view's size.
  bool isPagingEnabled() const { return paging_; }
  void setPagingEnabled(bool paging) { paging_ = paging; }
  // Dragging past an end gives (the content follows half the movement and
  // returns when let go); without bounces the content stops at its ends.
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  // Drags move the content vertically even when it fits (tables do).
  void setAlwaysBounceVertical(bool always) { alwaysBounceVertical_ = always; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
  // Whether a tap on the status bar scrolls this view to its top.
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }

  bool isDragging() const;
  bool isDecelerating() const;

  // Held weakly. Tables and collection views set it with their own delegate.
  std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }

  // Platform use: the view's part in deciding between taps and drags.
  qt::DragParticipant* dragParticipant();
  // The wheel moved by `delta` points (y down is positive); false when the
  // view could not scroll that way.
  bool scrollByWheel(Point delta);

 protected:
  // After the offset changed, before the delegate hears of it (tables and
  // collection views show the cells that came into view).
  virtual void contentOffsetDidChange() {}
  bool canScrollHorizontally() const;
  bool canScrollVertically() const;

 private:
  struct Motion;
  friend struct Motion;
  void applyOffset(Point offset);
  void flashIndicators();

  Size contentSize_;
  EdgeInsets inset_;
  bool scrollEnabled_ = true;
  bool paging_ = false;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  bool scrollsToTop_ = true;
  std::weak_ptr<ScrollViewDelegate> delegate_;
  std::unique_ptr<Motion> motion_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace ui
