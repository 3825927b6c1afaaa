#pragma once
// A row of dots, one per page, the current one in its own colour, centred
// in the control.
#include "platform/ui/control.h"

namespace ui {

class PageControl : public Control {
 public:
  explicit PageControl(Rect frame = {});

  int numberOfPages() const { return pages_; }
  void setNumberOfPages(int pages);
  // Kept between 0 and the last page.
  int currentPage() const { return current_; }
  void setCurrentPage(int page);
  Color pageIndicatorTintColor() const { return otherColor_; }
  void setPageIndicatorTintColor(const Color& color);
  Color currentPageIndicatorTintColor() const { return currentColor_; }
  void setCurrentPageIndicatorTintColor(const Color& color);

  // Dot size and the distance from one dot's centre to the next.
  static constexpr double kDotDiameter = 7;
  static constexpr double kDotPitch = 15;

 private:
  friend class PageControlWidget;
  void refresh();
  int pages_ = 0;
  int current_ = 0;
  Color otherColor_ = Color::rgba(1, 1, 1, 0.5);
  Color currentColor_ = Color::white();
};

using PageControlPtr = std::shared_ptr<PageControl>;

}  // namespace ui
