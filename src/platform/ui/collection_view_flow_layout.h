#pragma once
// How a collection view places its items: items of one size in lines along
// the scroll direction (a horizontal flow fills columns top to bottom and
// then goes on to the right), lines apart by the minimum line spacing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

enum class CollectionViewScrollDirection { Vertical, Horizontal };

class CollectionViewFlowLayout {
 public:
  Size itemSize() const { return itemSize_; }
  void setItemSize(Size size) { itemSize_ = size, changed(); }
  double minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(double spacing) { lineSpacing_ = spacing, changed(); }
  double minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(double spacing) { interitemSpacing_ = spacing, changed(); }
  void setScrollDirection(CollectionViewScrollDirection direction) { direction_ = direction, changed(); }

  // Platform use: lays out sections of these item counts in a view of this
  // size; then the content size, item frames and the items in a rectangle.
  void prepare(Size viewSize, const std::vector<int>& itemCounts);
  Size contentSize() const { return contentSize_; }
  Rect frameForItem(IndexPath indexPath) const;
  std::vector<IndexPath> itemsInRect(const Rect& rect) const;
  // The collection view that uses the layout hears of every change.
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  struct Section {
    double start = 0;  // along the scroll direction
    int items = 0;
    int lines = 0;
  };
  void changed() {
    if (onChange_) onChange_();
  }
  bool horizontal() const { return direction_ == CollectionViewScrollDirection::Horizontal; }
  double mainItem() const { return horizontal() ? itemSize_.width : itemSize_.height; }
  double crossItem() const { return horizontal() ? itemSize_.height : itemSize_.width; }

  Size itemSize_{50, 50};
  double lineSpacing_ = 10;
  double interitemSpacing_ = 10;
  CollectionViewScrollDirection direction_ = CollectionViewScrollDirection::Vertical;
  std::function<void()> onChange_;
  std::vector<Section> sections_;
  int perLine_ = 1;
  Size contentSize_;
};

using CollectionViewFlowLayoutPtr = std::shared_ptr<CollectionViewFlowLayout>;

}  // namespace ui
