/*
 * Caches the screen width and derives the divider width from that cached value, so the two always
 * agree.
 */
#include "kit/screen_metrics.h"

#include "platform/ui/screen.h"

double screenWidth() {
  static const double width = ui::Screen::main().bounds().width();
  return width;
}

double dividerWidth() {
  static const double width = dividerWidthFor(screenWidth());
  return width;
}

// A width of 320 gives 122.5. The 55 and 20 must match kCaptionWidth and four times kGap in
// RecentQueryHeader.
double dividerWidthFor(double screenWidth) { return (screenWidth - 55 - 20) * 0.5; }
