/*
 * Draws a centred row of dots with the current page in its own colour. Setters store their value,
 * with page numbers clamped, and then call refresh, which renews the accessible name and asks for
 * a repaint. The widget reads the state back from the control as it paints.
 */
#include "platform/ui/page_control.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/qt_bridge.h"

namespace ui {

class PageControlWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit PageControlWidget(PageControl* c) : ViewWidget(c), control_(c) {}

 protected:
  void paintContent(QPaintEvent* e) override {
    if (!view_ || control_->pages_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    double d = PageControl::kDotDiameter, pitch = PageControl::kDotPitch;
    // The last dot has no gap after it: five pages take 4 * 15 + 7 = 67, so in a width of 100 the
    // row starts at 16.5.
    double total = (control_->pages_ - 1) * pitch + d;
    double x = (width() - total) / 2, y = (height() - d) / 2;
    // Only the dots in the part being painted: a control of many pages is
    // mostly outside its superview.
    QRect area = e->rect();
    // A dot's right edge decides the first index and its left edge the last. Rounding outward may
    // include a dot just outside the area, but does not miss one inside.
    int first = std::max(0, static_cast<int>(std::floor((area.left() - x - d) / pitch)));
    int last = std::min(control_->pages_ - 1, static_cast<int>(std::ceil((area.right() - x) / pitch)));
    for (int i = first; i <= last; ++i) {
      p.setBrush(qt::color(i == control_->current_ ? control_->currentColor_ : control_->otherColor_));
      p.drawEllipse(QRectF(x + i * pitch, y, d, d));
    }
  }

 private:
  PageControl* control_;
};

PageControl::PageControl(Rect frame) : Control(new PageControlWidget(this), frame) { refresh(); }

void PageControl::setNumberOfPages(int pages) {
  pages_ = std::max(0, pages);
  // Going from 5 pages to 3 moves current page 4 to 2. With no pages the inner max keeps the upper
  // bound at 0, as clamp needs a range that is not reversed.
  current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
  refresh();
}

void PageControl::setCurrentPage(int page) {
  current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
  refresh();
}

void PageControl::setPageIndicatorTintColor(const Color& color) {
  otherColor_ = color;
  refresh();
}

void PageControl::setCurrentPageIndicatorTintColor(const Color& color) {
  currentColor_ = color;
  refresh();
}

void PageControl::refresh() {
  qwidget()->setAccessibleName(pages_ > 0 ? qt::str("第 " + std::to_string(current_ + 1) + " 页，共 " +
                                                    std::to_string(pages_) + " 页")
                                          : QString());
  qwidget()->update();
}

}  // namespace ui
