/*
 * Counts cells in two file-wide counters, raised on construction and, for the live count, lowered
 * on destruction. The content view is built on first request and refitted to the cell's bounds at
 * each layout.
 */
#include "platform/ui/reusable_cell.h"

namespace ui {

namespace {
long gCreated = 0;
long gLive = 0;
}  // namespace

ReusableCell::ReusableCell(Rect frame) : View(frame) {
  ++gCreated;
  ++gLive;
}

ReusableCell::~ReusableCell() { --gLive; }

long ReusableCell::createdCount() { return gCreated; }
long ReusableCell::liveCount() { return gLive; }

std::shared_ptr<View> ReusableCell::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
  }
  return contentView_;
}

void ReusableCell::setSelected(bool selected, bool animated) { selected_ = selected; }

void ReusableCell::layoutSubviews() {
  if (contentView_) contentView_->setFrame(bounds());
}

}  // namespace ui
