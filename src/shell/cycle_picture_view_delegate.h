#pragma once
// Hears of taps on the pictures of a banner carousel.
#include "platform/ui/geometry.h"

class CyclePictureView;

class CyclePictureViewDelegate {
 public:
  virtual ~CyclePictureViewDelegate() = default;
  // `indexPath`'s item is the tapped picture's index in the carousel's
  // picture list; its section is the collection view's.
  virtual void didSelectItemAtIndexPath(CyclePictureView& cyclePictureView, ui::IndexPath indexPath) = 0;
};
