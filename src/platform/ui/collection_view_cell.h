#pragma once
// An item of a collection view: a content view that fills it. A tap on it
// selects its item in the collection view it is in.
#include "platform/ui/reusable_cell.h"

namespace ui {

class CollectionViewCell : public ReusableCell {
 public:
  explicit CollectionViewCell(Rect frame = {});
  void touchesEnded() override;
};

using CollectionViewCellPtr = std::shared_ptr<CollectionViewCell>;

}  // namespace ui
