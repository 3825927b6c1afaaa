/*
 * Sizes a page control by its page count and places it on the host's lower edge. The frame is
 * fixed at the time of the call, so a new page count or host size needs another call.
 */
#include "shell/page_control_aliment_protocol.h"

void PageControlAlimentProtocol::adjustPageControlPlace(ui::PageControl& pageControl) {
  if (pageControl.isHidden()) return;
  ui::Rect host = pageControlHostBounds();
  // Four pages make 60 points; in a host 320 wide, x is then 0 at the left, 260 at the right and
  // 130 in the middle.
  double width = pageControl.numberOfPages() * 15.0;
  double x = 0;
  switch (pageControlAliment()) {
    case PageControlAliment::LeftBottom: x = host.minX(); break;
    case PageControlAliment::RightBottom: x = host.width() - width; break;
    case PageControlAliment::CenterBottom: x = host.midX() - width / 2; break;
  }
  pageControl.setFrame(ui::Rect(x, host.height() - 20, width, 20));
}
