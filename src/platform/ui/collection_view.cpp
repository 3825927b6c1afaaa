/*
 * Shows a data source's items as cells and keeps cells only for the items that meet the visible
 * bounds. A change marks the layout stale; the next layout pass counts the items, has the layout
 * place them and tiles, which returns cells that left the bounds to a pool and asks the source for
 * those that are missing. Scrolling with a valid layout only tiles. The selection is a single
 * index path kept apart from the cells, so it outlasts their reuse.
 */
#include "platform/ui/collection_view.h"

#include <algorithm>
#include <set>

#include "platform/base/console.h"

namespace ui {

CollectionView::CollectionView(Rect frame, const CollectionViewFlowLayoutPtr& layout)
    : ScrollView(frame), layout_(layout ? layout : std::make_shared<CollectionViewFlowLayout>()) {
  // The handler holds a bare pointer to this view, and others may share the layout, so the
  // destructor must take it back.
  layout_->setChangeHandler([this] { invalidate(); });
}

CollectionView::~CollectionView() { layout_->setChangeHandler(nullptr); }

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  reloadData();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
  delegate_ = delegate;
  ScrollView::setDelegate(delegate);
}

void CollectionView::registerClass(const std::string& identifier, std::function<CollectionViewCellPtr()> factory) {
  pool_.registerFactory(identifier, std::move(factory));
}

// Never returns null: an unknown identifier is logged and gets a plain cell. The cell is given its
// item's frame before the data source fills it, unless that frame is empty.
CollectionViewCellPtr CollectionView::dequeueReusableCell(const std::string& identifier, IndexPath indexPath) {
  auto cell = pool_.dequeue(identifier);
  if (!cell) {
    base::console("collection view: no cell is registered for the reuse identifier \"" + identifier + "\"");
    cell = std::make_shared<CollectionViewCell>();
    cell->setReuseIdentifier(identifier);
  }
  Rect f = frameForItemAtIndexPath(indexPath);
  if (!f.isEmpty()) cell->setFrame(f);
  return cell;
}

void CollectionView::invalidate() {
  layoutValid_ = false;
  setNeedsLayout();
}

// The selection is kept here; ensureLayout() drops it later if the new counts no longer contain
// it.
void CollectionView::reloadData() {
  for (auto& [path, cell] : cells_) {
    cell->removeFromSuperview();
    pool_.enqueue(cell);
  }
  cells_.clear();
  counts_.clear();
  invalidate();
}

// A stale layout asks the data source for its counts again; a mere change of size keeps them and
// only has the items placed anew. The local reference keeps the view alive through those calls,
// and is simply null if no shared_ptr owns the view.
void CollectionView::ensureLayout() {
  Size size = frame().size;
  if (layoutValid_ && size == preparedFor_) return;
  auto keep = weak_from_this().lock();
  if (!layoutValid_) {
    counts_.clear();
    if (auto source = dataSource()) {
      int sections = std::max(0, source->numberOfSectionsInCollectionView(*this));
      for (int s = 0; s < sections; ++s) counts_.push_back(std::max(0, source->numberOfItemsInSection(*this, s)));
    }
    // With counts of {3}, a selected item 2 stays, while item 3 is past the end and is cleared.
    if (selected_ && (selected_->section >= static_cast<int>(counts_.size()) ||
                      selected_->item() >= counts_[static_cast<std::size_t>(selected_->section)])) {
      selected_.reset();
    }
  }
  // Marked valid before the calls below, so that anything in them that comes back to
  // ensureLayout() returns at once.
  layoutValid_ = true;
  preparedFor_ = size;
  layout_->prepare(size, counts_);
  setContentSize(layout_->contentSize());
}

int CollectionView::numberOfItemsInSection(int section) {
  ensureLayout();
  if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
  return counts_[static_cast<std::size_t>(section)];
}

Rect CollectionView::frameForItemAtIndexPath(IndexPath indexPath) {
  ensureLayout();
  return layout_->frameForItem(indexPath);
}

void CollectionView::layoutSubviews() {
  ScrollView::layoutSubviews();
  ensureLayout();
  // Cells already shown are moved here, because tile() sets frames only for the cells it adds.
  for (auto& [path, cell] : cells_) cell->setFrame(layout_->frameForItem(path));
  tile();
}

void CollectionView::contentOffsetDidChange() {
  // A stale layout is left alone, as the pending layout pass will tile with fresh positions.
  if (layoutValid_) tile();
}

void CollectionView::tile() {
  // The data source runs inside this method and may scroll or query the view; the flag stops a
  // nested call from changing cells_ during the loops.
  if (tiling_) return;
  tiling_ = true;
  auto keep = weak_from_this().lock();
  auto items = layout_->itemsInRect(bounds());
  std::set<IndexPath> wanted(items.begin(), items.end());
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (wanted.count(it->first)) {
      ++it;
      continue;
    }
    it->second->removeFromSuperview();
    // The cell is cleared for its next item, but selected_ stays, so the item is marked again when
    // it scrolls back.
    it->second->setSelected(false, false);
    pool_.enqueue(it->second);
    it = cells_.erase(it);
  }
  auto source = dataSource();
  for (const auto& path : items) {
    if (cells_.count(path) || !source) continue;
    auto cell = source->cellForItemAtIndexPath(*this, path);
    if (!cell) cell = std::make_shared<CollectionViewCell>();
    // The source invalidated the layout while making the cell, so the remaining paths may be out
    // of date. The new cell is dropped, and the layout pass that invalidate() asked for tiles
    // again.
    if (!layoutValid_) break;
    cell->setFrame(layout_->frameForItem(path));
    cell->setSelected(selected_ == path, false);
    cell->layoutIfNeeded();
    insertSubviewAt(cell, 0);
    cells_[path] = cell;
  }
  tiling_ = false;
}

std::vector<CollectionViewCellPtr> CollectionView::visibleCells() {
  // During tiling no layout is forced, and the caller gets the cells placed so far.
  if (!tiling_) layoutIfNeeded();
  std::vector<CollectionViewCellPtr> out;
  for (auto& [path, cell] : cells_) out.push_back(cell);
  return out;
}

CollectionViewCellPtr CollectionView::cellForItemAtIndexPath(IndexPath indexPath) {
  if (!tiling_) layoutIfNeeded();
  auto it = cells_.find(indexPath);
  return it == cells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
  for (auto& [path, c] : cells_) {
    if (c.get() == &cell) return path;
  }
  return std::nullopt;
}

void CollectionView::scrollToItemAtIndexPath(IndexPath indexPath, CollectionViewScrollPosition position, bool animated) {
  Rect item = frameForItemAtIndexPath(indexPath);
  if (item.isEmpty()) return;
  Rect b = bounds();
  EdgeInsets in = contentInset();
  Point target = b.origin;
  // Each position moves one axis and leaves the other where it is. An item from x = 300 to 400
  // centred in a width of 320 gives 350 - 160 = 190.
  switch (position) {
    case CollectionViewScrollPosition::None:
      scrollRectToVisible(item, animated);
      return;
    case CollectionViewScrollPosition::Left: target.x = item.minX() - in.left; break;
    case CollectionViewScrollPosition::CenteredHorizontally: target.x = item.midX() - b.width() / 2; break;
    case CollectionViewScrollPosition::Right: target.x = item.maxX() - b.width() + in.right; break;
    case CollectionViewScrollPosition::Top: target.y = item.minY() - in.top; break;
    case CollectionViewScrollPosition::CenteredVertically: target.y = item.midY() - b.height() / 2; break;
    case CollectionViewScrollPosition::Bottom: target.y = item.maxY() - b.height() + in.bottom; break;
  }
  Point lo = minimumContentOffset(), hi = maximumContentOffset();
  // The lower limit is applied last and wins if the limits cross. A target of 190 with a maximum
  // of 150 stops at 150.
  target = {std::max(lo.x, std::min(target.x, hi.x)), std::max(lo.y, std::min(target.y, hi.y))};
  setContentOffset(target, animated);
}

// Gives false for a cell that is not on show. Tapping the selected cell again still tells the
// delegate, and the selection is already updated when the delegate is called.
bool CollectionView::cellTapped(CollectionViewCell& cell) {
  auto path = indexPathForCell(cell);
  if (!path) return false;
  auto keep = shared_from_this();
  if (selected_ && selected_ != path) {
    // The earlier selection may have scrolled away; its cell was then deselected when tile()
    // recycled it.
    auto old = cells_.find(*selected_);
    if (old != cells_.end()) old->second->setSelected(false, false);
  }
  selected_ = path;
  cell.setSelected(true, false);
  if (auto d = delegate()) d->didSelectItemAtIndexPath(*this, *path);
  return true;
}

}  // namespace ui
