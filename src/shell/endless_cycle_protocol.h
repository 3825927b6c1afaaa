#pragma once
// A view that cycles through pictures in a paging collection view, turning
// by itself on a timer. The pictures can repeat `imageTimes()` times so the
// row seems endless; showFirstImagePage and autoChangePicture are shared by
// every view that adopts this.
#include <memory>

#include "platform/base/timer.h"
#include "platform/ui/collection_view.h"

class EndlessCycleProtocol {
 public:
  virtual ~EndlessCycleProtocol() = default;

  virtual bool autoScroll() const = 0;
  virtual void setAutoScroll(bool autoScroll) = 0;
  virtual double timeInterval() const = 0;
  virtual void setTimeInterval(double seconds) = 0;
  virtual std::shared_ptr<base::Timer> timer() const = 0;
  virtual void setTimer(std::shared_ptr<base::Timer> timer) = 0;
  virtual bool needEndlessScroll() const = 0;
  virtual void setNeedEndlessScroll(bool endless) = 0;
  virtual int imageTimes() const = 0;
  virtual int actualItemCount() const = 0;
  virtual void setActualItemCount(int count) = 0;
  // Replaces the running timer (if any) with a new repeating one.
  virtual void setupTimer() = 0;

  // Jumps, without animation, to the middle item when endless (which shows
  // the first picture), else to item 0. Nothing while there are no items.
  void showFirstImagePage(ui::CollectionView& collectionView);
  // One timer tick: moves one item on, animated; past the last item jumps
  // back with showFirstImagePage.
  void autoChangePicture(ui::CollectionView& collectionView);

  // The item whose left edge the offset has reached, or -1 when items have
  // no width.
  static int currentItem(ui::CollectionView& collectionView);
};
