/*
 * Lays out a table and keeps cells and header views for just the part in view. A change to the
 * data or the heights marks the geometry stale and asks for layout; ensureGeometry then collects
 * counts and heights from the data source and delegate, and tile matches cells_ and headers_ to
 * the visible range. Scrolling goes straight to tile, with no new measuring. Code that reads
 * geometry_ relies on ensureGeometry having run, and tiling_ keeps tile from running inside itself
 * when a callback reaches back into the table.
 */
#include "platform/ui/table_view.h"

#include <algorithm>
#include <set>

#include "platform/base/console.h"

namespace ui {

namespace {
const Color kGroupedBackground = Color::rgba(0.937, 0.937, 0.957, 1);
}  // namespace

// Defined here because the delegate's header only forward-declares TableView and so cannot call
// its methods.
double TableViewDelegate::heightForRowAtIndexPath(TableView& tableView, IndexPath) { return tableView.rowHeight(); }

double TableViewDelegate::heightForHeaderInSection(TableView& tableView, int) { return tableView.sectionHeaderHeight(); }

std::shared_ptr<View> TableViewDelegate::viewForHeaderInSection(TableView&, int) { return nullptr; }

TableView::TableView(Rect frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      headerHeight_(style == TableViewStyle::Grouped ? 35 : 0),
      footerHeight_(style == TableViewStyle::Grouped ? 10 : 0) {
  setBackgroundColor(style == TableViewStyle::Grouped ? kGroupedBackground : Color::white());
  setAlwaysBounceVertical(true);
  setShowsHorizontalScrollIndicator(false);
}

TableView::~TableView() = default;

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
  delegate_ = delegate;
  // The scroll view gets the same object, so scroll events reach it along with the table's own
  // calls.
  ScrollView::setDelegate(delegate);
  reloadData();
}

void TableView::setRowHeight(double height) {
  rowHeight_ = height;
  invalidate();
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
  separatorStyle_ = style;
  // Only cells in view need the change now; the others get the style when tile configures them.
  for (auto& [path, cell] : cells_) configure(cell, path);
}

// ---- cells ------------------------------------------------------------------

void TableView::registerClass(const std::string& identifier, std::function<TableViewCellPtr()> factory) {
  pool_.registerFactory(identifier, std::move(factory));
}

void TableView::registerNib(const NibPtr& nib, const std::string& identifier) {
  if (!nib) return;
  // The cast gives null when what the nib makes is not a table cell.
  registerClass(identifier, [nib] { return std::dynamic_pointer_cast<TableViewCell>(nib->instantiate()); });
}

TableViewCellPtr TableView::dequeueReusableCell(const std::string& identifier) { return pool_.dequeue(identifier); }

TableViewCellPtr TableView::dequeueReusableCell(const std::string& identifier, IndexPath indexPath) {
  auto cell = pool_.dequeue(identifier);
  if (!cell) {
    base::console("table view: no cell is registered for the reuse identifier \"" + identifier + "\"");
    cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
  }
  // Sizing the cell here lets the data source fill it at its final width. A row outside the table
  // gives an empty rect, and the cell then keeps the frame it has.
  Rect r = rectForRowAtIndexPath(indexPath);
  if (!r.isEmpty()) cell->setFrame(r);
  return cell;
}

void TableView::recycle(const std::shared_ptr<View>& view) {
  if (!view) return;
  view->removeFromSuperview();
  if (auto cell = std::dynamic_pointer_cast<TableViewCell>(view)) {
    // Cleared before pooling, so the next row to use the cell does not inherit the highlight. A
    // header view that is itself a table cell takes this path too.
    cell->setSelected(false, false);
    pool_.enqueue(cell);
  }
}

// ---- geometry ------------------------------------------------------------------

void TableView::invalidate() {
  geometryValid_ = false;
  setNeedsLayout();
}

void TableView::reloadData() {
  for (auto& [path, cell] : cells_) recycle(cell);
  cells_.clear();
  for (auto& [section, header] : headers_) recycle(header);
  headers_.clear();
  invalidate();
}

void TableView::ensureGeometry() {
  if (geometryValid_) return;
  // Set before the callbacks run, so one that queries the table does not start a second build
  // inside this one.
  geometryValid_ = true;
  geometry_.clear();
  // Holds the table alive in case a callback drops the last other reference to it.
  auto keep = weak_from_this().lock();
  auto source = dataSource();
  auto d = delegate();
  int sections = source ? std::max(0, source->numberOfSectionsInTableView(*this)) : 0;
  for (int s = 0; s < sections; ++s) {
    geometry_.beginSection(d ? d->heightForHeaderInSection(*this, s) : headerHeight_);
    int rows = std::max(0, source->numberOfRowsInSection(*this, s));
    // Every row's height is asked for here, in view or not, so a delegate's height method runs
    // once per row on each rebuild and should be cheap.
    for (int r = 0; r < rows; ++r) geometry_.addRow(d ? d->heightForRowAtIndexPath(*this, IndexPath::forRow(r, s)) : rowHeight_);
    geometry_.endSection(footerHeight_);
  }
  // The selection is a position, not an item: with row 5 selected, a reload to 3 rows drops it,
  // while a reload to 10 keeps row 5 selected whatever it now holds.
  if (selected_ && !geometry_.contains(*selected_)) selected_.reset();
  setContentSize({frame().width(), geometry_.contentHeight()});
  // Content that shrank under the visible part: show its end.
  Point offset = contentOffset(), hi = maximumContentOffset();
  // A drag in progress is left alone. Otherwise, with no insets, a view 400 high at offset 900
  // whose content shrinks to 500 moves to offset 100.
  if (offset.y > hi.y && !isDragging()) setContentOffset({offset.x, hi.y}, false);
}

int TableView::numberOfSections() {
  ensureGeometry();
  return geometry_.numberOfSections();
}

int TableView::numberOfRowsInSection(int section) {
  ensureGeometry();
  return geometry_.numberOfRows(section);
}

Rect TableView::rectForRowAtIndexPath(IndexPath indexPath) {
  ensureGeometry();
  if (!geometry_.contains(indexPath)) return {};
  auto [top, height] = geometry_.row(indexPath);
  return Rect(0, top, frame().width(), height);
}

// Gives the header's resting place; headerFrame gives the place it is drawn, which can differ in a
// plain table.
Rect TableView::rectForHeaderInSection(int section) {
  ensureGeometry();
  auto [top, height] = geometry_.header(section);
  return Rect(0, top, frame().width(), height);
}

Rect TableView::headerFrame(int section) const {
  auto [top, height] = geometry_.header(section);
  double y = top;
  if (style_ == TableViewStyle::Plain) {
    // A plain table's header stays at the top while its rows are in view.
    auto [rowsTop, rowsHeight] = geometry_.rows(section);
    double pinned = contentOffset().y + contentInset().top;
    // The header follows the top edge but is pushed out by the end of its rows. With a header 20
    // high at 100 and rows from 120 to 208, a top edge at 150 puts it at 150, and one at 200 puts
    // it at 188.
    y = std::max(top, std::min(pinned, rowsTop + rowsHeight - height));
  }
  return Rect(0, y, frame().width(), height);
}

// ---- tiling ------------------------------------------------------------------------

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  ensureGeometry();
  // Repeated because ensureGeometry returns early when the geometry is valid, though the table's
  // width may have changed.
  setContentSize({frame().width(), geometry_.contentHeight()});
  tile(true);
}

void TableView::contentOffsetDidChange() {
  // With stale geometry a layout is already pending and will tile. Cells that stay in view have
  // correct frames, so a scroll need not configure them again.
  if (geometryValid_) tile(false);
}

void TableView::configure(const TableViewCellPtr& cell, IndexPath indexPath) {
  auto [top, height] = geometry_.row(indexPath);
  cell->setFrame(Rect(0, top, frame().width(), height));
  cell->setSelected(selected_ == indexPath, false);
  // A group's last row has no line under it: in a section of 3 rows, that is row 2.
  bool lastInGroup = style_ == TableViewStyle::Grouped && indexPath.row == geometry_.numberOfRows(indexPath.section) - 1;
  cell->setSeparatorShown(separatorStyle_ != TableViewCellSeparatorStyle::None && !lastInGroup);
  cell->layoutIfNeeded();
  cell->updateAccessibilityName();
}

void TableView::tile(bool relayout) {
  // Callbacks and subview changes below can scroll or lay out the table, which would change cells_
  // and headers_ while they are being walked.
  if (tiling_) return;
  tiling_ = true;
  auto keep = weak_from_this().lock();
  Rect visible = bounds();
  double y0 = visible.y(), y1 = visible.maxY();
  auto rows = geometry_.rowsBetween(y0, y1);
  std::set<IndexPath> wanted(rows.begin(), rows.end());

  // Cells that left the view wait for reuse before new ones are asked for.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (wanted.count(it->first)) {
      if (relayout) configure(it->second, it->first);
      ++it;
    } else {
      recycle(it->second);
      it = cells_.erase(it);
    }
  }
  auto source = dataSource();
  for (const auto& path : rows) {
    if (cells_.count(path) || !source) continue;
    auto cell = source->cellForRowAtIndexPath(*this, path);
    // An empty cell stands in for null, so the row has an entry in cells_ and is not asked for
    // again at each scroll step.
    if (!cell) cell = std::make_shared<TableViewCell>();
    // The data source may have moved the view; the table's state wins.
    if (!geometryValid_) break;
    configure(cell, path);
    // Index 0 puts the cell behind the subviews already there, the headers among them.
    insertSubviewAt(cell, 0);
    cells_[path] = cell;
  }

  // Section headers, over the rows.
  auto sections = geometry_.sectionsBetween(y0, y1);
  std::set<int> shown;
  auto d = delegate();
  for (int s : sections) {
    auto [top, height] = geometry_.header(s);
    // A header without height gets no view, so in a plain table the delegate must give a height as
    // well as a view.
    if (height <= 0) continue;
    Rect f = headerFrame(s);
    if (!f.intersects(visible)) continue;
    shown.insert(s);
    auto it = headers_.find(s);
    if (it == headers_.end()) {
      auto view = d ? d->viewForHeaderInSection(*this, s) : nullptr;
      // A null view is stored too, so the delegate is asked once each time the header comes into
      // view, not at every scroll step.
      it = headers_.emplace(s, view).first;
      if (view) addSubview(view);
    }
    if (it->second) {
      it->second->setFrame(f);
      bringSubviewToFront(it->second);
    }
  }
  for (auto it = headers_.begin(); it != headers_.end();) {
    if (shown.count(it->first)) {
      ++it;
    } else {
      recycle(it->second);
      it = headers_.erase(it);
    }
  }
  tiling_ = false;
}

// ---- queries -----------------------------------------------------------------------

std::vector<TableViewCellPtr> TableView::visibleCells() {
  // A data source may ask from inside tile; it then gets the cells placed so far instead of
  // starting a nested layout.
  if (!tiling_) layoutIfNeeded();
  std::vector<TableViewCellPtr> out;
  for (auto& [path, cell] : cells_) out.push_back(cell);
  return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
  if (!tiling_) layoutIfNeeded();
  std::vector<IndexPath> out;
  for (auto& [path, cell] : cells_) out.push_back(path);
  return out;
}

TableViewCellPtr TableView::cellForRowAtIndexPath(IndexPath indexPath) {
  if (!tiling_) layoutIfNeeded();
  auto it = cells_.find(indexPath);
  return it == cells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  for (auto& [path, c] : cells_) {
    if (c.get() == &cell) return path;
  }
  return std::nullopt;
}

std::shared_ptr<View> TableView::headerViewForSection(int section) {
  if (!tiling_) layoutIfNeeded();
  auto it = headers_.find(section);
  return it == headers_.end() ? nullptr : it->second;
}

// ---- selection -----------------------------------------------------------------------

void TableView::selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position) {
  ensureGeometry();
  // A row that does not exist counts as no row, so it clears the selection.
  if (indexPath && !geometry_.contains(*indexPath)) indexPath.reset();
  if (selected_ && selected_ != indexPath) {
    auto old = cells_.find(*selected_);
    if (old != cells_.end()) old->second->setSelected(false, animated);
  }
  selected_ = indexPath;
  if (!indexPath) return;
  auto it = cells_.find(*indexPath);
  // A row out of view has no cell to update; configure shows its selection when it scrolls in.
  if (it != cells_.end()) it->second->setSelected(true, animated);
  if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath indexPath, bool animated) {
  if (selected_ != indexPath) return;
  selected_.reset();
  auto it = cells_.find(indexPath);
  if (it != cells_.end()) it->second->setSelected(false, animated);
}

void TableView::scrollToRowAtIndexPath(IndexPath indexPath, TableViewScrollPosition position, bool animated) {
  Rect r = rectForRowAtIndexPath(indexPath);
  // Tested with contains rather than by an empty rect, so a row of zero height can still be
  // scrolled to.
  if (!geometry_.contains(indexPath)) return;
  EdgeInsets in = contentInset();
  double visible = bounds().height() - in.top - in.bottom;
  double y = contentOffset().y;
  // With no insets, a view 400 high and a row from 440 to 484, Top gives 440, Middle 262 and
  // Bottom 84. None moves only as far as needed: from offset 0 it gives 84, and from 100 it stays.
  switch (position) {
    case TableViewScrollPosition::Top: y = r.y() - in.top; break;
    case TableViewScrollPosition::Middle: y = r.midY() - visible / 2 - in.top; break;
    case TableViewScrollPosition::Bottom: y = r.maxY() - visible - in.top; break;
    case TableViewScrollPosition::None:
      if (r.y() < y + in.top) {
        y = r.y() - in.top;
      } else if (r.maxY() > y + in.top + visible) {
        y = r.maxY() - visible - in.top;
      }
      break;
  }
  double lo = minimumContentOffset().y, hi = maximumContentOffset().y;
  setContentOffset({contentOffset().x, std::max(lo, std::min(y, hi))}, animated);
}

bool TableView::cellTapped(TableViewCell& cell) {
  auto path = indexPathForCell(cell);
  if (!path) return false;
  auto keep = shared_from_this();
  // Selected before the delegate is told, so the delegate can deselect the row or push a screen
  // from its callback. Selecting in code does not call the delegate.
  selectRowAtIndexPath(path, false, TableViewScrollPosition::None);
  if (auto d = delegate()) d->didSelectRowAtIndexPath(*this, *path);
  return true;
}

}  // namespace ui
