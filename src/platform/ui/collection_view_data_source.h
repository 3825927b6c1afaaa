#pragma once
// Where a collection view gets its sections, items and cells.
#include <memory>

#include "platform/ui/geometry.h"

namespace ui {

class CollectionView;
class CollectionViewCell;

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int numberOfSectionsInCollectionView(CollectionView& collectionView) { return 1; }
  virtual int numberOfItemsInSection(CollectionView& collectionView, int section) = 0;
  // The cell of an item that comes into view (a dequeued one).
  virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                                     IndexPath indexPath) = 0;
};

}  // namespace ui
