/*
 * Works out where the carousel stands from its scroll offset and moves it on from there. No
 * position is stored: each tick asks currentItem again, so a drag by hand is taken into account.
 */
#include "shell/endless_cycle_protocol.h"

#include <cmath>

int EndlessCycleProtocol::currentItem(ui::CollectionView& collectionView) {
  double width = collectionView.collectionViewLayout()->itemSize().width;
  // The negated test also refuses a NaN width, which `width <= 0` would let through.
  if (!(width > 0)) return -1;
  return static_cast<int>(std::trunc(collectionView.contentOffset().x / width));
}

void EndlessCycleProtocol::showFirstImagePage(ui::CollectionView& collectionView) {
  int count = actualItemCount();
  if (count <= 0) return;
  // With 4 pictures repeated 100 times there are 400 items, and the start is item 200, a multiple
  // of 4.
  int item = needEndlessScroll() ? count / 2 : 0;
  collectionView.scrollToItemAtIndexPath(ui::IndexPath::forItem(item, 0), ui::CollectionViewScrollPosition::None,
                                         false);
}

void EndlessCycleProtocol::autoChangePicture(ui::CollectionView& collectionView) {
  if (actualItemCount() == 0) return;
  int current = currentItem(collectionView);
  if (current < 0) return;
  int next = current + 1;
  if (next < actualItemCount()) {
    collectionView.scrollToItemAtIndexPath(ui::IndexPath::forItem(next, 0), ui::CollectionViewScrollPosition::None,
                                           true);
  } else {
    showFirstImagePage(collectionView);
  }
}
