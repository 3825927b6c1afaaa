#pragma once
// The phone's screen: 375 x 667 points with a 20-point status bar.
#include "platform/ui/geometry.h"

namespace ui {

class Screen {
 public:
  static Screen& main();
  Rect bounds() const { return bounds_; }
  // The screen without the status bar.
  Rect applicationFrame() const { return Rect(0, kStatusBarHeight, bounds_.width(), bounds_.height() - kStatusBarHeight); }
  // Tests can try other phone sizes.
  void setBoundsForTesting(Rect bounds) { bounds_ = bounds; }

  static constexpr double kStatusBarHeight = 20;
  static constexpr double kNavigationBarHeight = 44;

 private:
  Rect bounds_{0, 0, 375, 667};
};

}  // namespace ui
