#pragma once
// A view that places a page control along its lower edge, at the left, the
// right or the middle; adjustPageControlPlace is shared by every view that
// adopts this.
#include "platform/ui/geometry.h"
#include "platform/ui/page_control.h"
#include "shell/page_control_aliment.h"

class PageControlAlimentProtocol {
 public:
  virtual ~PageControlAlimentProtocol() = default;

  virtual PageControlAliment pageControlAliment() const = 0;
  virtual void setPageControlAliment(PageControlAliment aliment) = 0;
  // The bounds of the view the page control sits in.
  virtual ui::Rect pageControlHostBounds() const = 0;

  // A control 15 points wide per page and 20 high on the host's lower edge,
  // in the host's coordinates; a hidden control keeps its frame.
  void adjustPageControlPlace(ui::PageControl& pageControl);
};
