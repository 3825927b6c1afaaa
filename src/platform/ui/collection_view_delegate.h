#pragma once
// What a collection view tells its delegate: selections, and everything a
// scroll view's delegate hears.
#include "platform/ui/geometry.h"
#include "platform/ui/scroll_view_delegate.h"

namespace ui {

class CollectionView;

class CollectionViewDelegate : public virtual ScrollViewDelegate {
 public:
  // The user tapped an item; the collection view has selected it.
  virtual void didSelectItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {}
};

}  // namespace ui
