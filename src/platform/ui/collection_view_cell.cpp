/*
 * Offers the end of a touch to the collection view that is the cell's direct superview, and falls
 * back to the base cell's handling when there is none or cellTapped returns false.
 */
#include "platform/ui/collection_view_cell.h"

#include "platform/ui/collection_view.h"

namespace ui {

CollectionViewCell::CollectionViewCell(Rect frame) : ReusableCell(frame) {}

void CollectionViewCell::touchesEnded() {
  if (auto collection = std::dynamic_pointer_cast<CollectionView>(superview())) {
    if (collection->cellTapped(*this)) return;
  }
  ReusableCell::touchesEnded();
}

}  // namespace ui
