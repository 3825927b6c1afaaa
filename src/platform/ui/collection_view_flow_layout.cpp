/*
 * Works out item positions by arithmetic from per-section records rather than storing a frame for
 * each item. prepare turns the view size and item counts into a start and line count per section,
 * and frameForItem and itemsInRect read those records. The setters only call the change handler,
 * so prepare has to run again before frames and content size agree with new settings. Until the
 * first prepare, every frame is empty and no item is found.
 */
#include "platform/ui/collection_view_flow_layout.h"

#include <algorithm>
#include <cmath>

namespace ui {

void CollectionViewFlowLayout::prepare(Size viewSize, const std::vector<int>& itemCounts) {
  sections_.clear();
  double cross = horizontal() ? viewSize.height : viewSize.width;
  // n items need n - 1 gaps, so one spacing is added to the width before dividing: 320 wide with
  // items of 50 and gaps of 10 gives 330 / 60, so 5 in a line. The small term keeps an exact fit
  // from being lost to rounding, and an item wider than the view still gets a line.
  perLine_ = crossItem() + interitemSpacing_ > 0
                 ? std::max(1, static_cast<int>(std::floor((cross + interitemSpacing_ + 1e-6) / (crossItem() + interitemSpacing_))))
                 : 1;
  double position = 0;
  for (int count : itemCounts) {
    Section s;
    s.start = position;
    s.items = std::max(0, count);
    // Rounds up: 7 items at 5 a line make 2 lines. With items of 50 and line gaps of 10 they take
    // 110, and the next section starts right there, with no gap between sections.
    s.lines = (s.items + perLine_ - 1) / perLine_;
    if (s.items > 0) position += s.lines * mainItem() + (s.lines - 1) * lineSpacing_;
    sections_.push_back(s);
  }
  contentSize_ = horizontal() ? Size{position, viewSize.height} : Size{viewSize.width, position};
}

Rect CollectionViewFlowLayout::frameForItem(IndexPath p) const {
  if (p.section < 0 || p.section >= static_cast<int>(sections_.size())) return {};
  const Section& s = sections_[static_cast<std::size_t>(p.section)];
  if (p.item() < 0 || p.item() >= s.items) return {};
  int line = p.item() / perLine_, k = p.item() % perLine_;
  double main = s.start + line * (mainItem() + lineSpacing_);
  double cross = k * (crossItem() + interitemSpacing_);
  return horizontal() ? Rect(main, cross, itemSize_.width, itemSize_.height)
                      : Rect(cross, main, itemSize_.width, itemSize_.height);
}

std::vector<IndexPath> CollectionViewFlowLayout::itemsInRect(const Rect& rect) const {
  std::vector<IndexPath> out;
  double lo = horizontal() ? rect.minX() : rect.minY();
  double hi = horizontal() ? rect.maxX() : rect.maxY();
  double pitch = mainItem() + lineSpacing_;
  if (pitch <= 0 || hi <= lo) return out;
  for (std::size_t si = 0; si < sections_.size(); ++si) {
    const Section& s = sections_[si];
    if (s.items == 0) continue;
    double first = s.start;
    int fromLine = std::max(0, static_cast<int>(std::floor((lo - first - mainItem()) / pitch)));
    for (int line = fromLine; line < s.lines; ++line) {
      double start = first + line * pitch;
      if (start >= hi) break;
      for (int k = 0; k < perLine_; ++k) {
        int item = line * perLine_ + k;
        if (item >= s.items) break;
        IndexPath p = IndexPath::forItem(item, static_cast<int>(si));
        Rect f = frameForItem(p);
        // The size checks are needed because intersects can accept a rectangle of zero size.
        if (f.width() > 0 && f.height() > 0 && f.intersects(rect)) out.push_back(p);
      }
    }
  }
  return out;
}

}  // namespace ui
