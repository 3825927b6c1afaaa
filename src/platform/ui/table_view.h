#pragma once
// A vertically scrolling list of rows in sections, in the plain style (rows
// edge to edge, section headers that stay at the top while their section is
// in view) or the grouped style (sections apart on a grey background).
//
// The table is virtual: it asks its data source only for the rows in view
// and keeps only their cells; a cell that leaves the view waits, by its
// reuse identifier, for the next dequeue.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/nib.h"
#include "platform/ui/reuse_pool.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_geometry.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

namespace ui {

enum class TableViewStyle { Plain, Grouped };
enum class TableViewCellSeparatorStyle { None, SingleLine };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };

class TableView : public ScrollView {
 public:
  explicit TableView(Rect frame = {}, TableViewStyle style = TableViewStyle::Plain);
  ~TableView() override;

  TableViewStyle style() const { return style_; }

  // Both held weakly. Changing either reloads the table.
  std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
  std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

  // Used where the delegate gives no height: rows 44; headers 0 (plain) or
  // 35 (grouped). Each section ends in a footer gap of 0 (plain) or 10
  // (grouped).
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height);
  double sectionHeaderHeight() const { return headerHeight_; }
  TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(TableViewCellSeparatorStyle style);

  // How a dequeue makes a new cell for a reuse identifier: a cell class made
  // with (style Default, identifier), a factory, or a nib. A later
  // registration replaces an earlier.
  template <class Cell>
  void registerClass(const std::string& identifier) {
    registerClass(identifier, [identifier] {
      return std::static_pointer_cast<TableViewCell>(std::make_shared<Cell>(TableViewCellStyle::Default, identifier));
    });
  }
  void registerClass(const std::string& identifier, std::function<TableViewCellPtr()> factory);
  void registerNib(const NibPtr& nib, const std::string& identifier);
  // A waiting cell, else a new one if the identifier is registered, else null.
  TableViewCellPtr dequeueReusableCell(const std::string& identifier);
  // The same, sized for the row; an identifier that is not registered gives
  // a plain cell and a console line.
  TableViewCellPtr dequeueReusableCell(const std::string& identifier, IndexPath indexPath);

  // Forgets the rows and asks the data source and delegate again.
  void reloadData();
  int numberOfSections();
  int numberOfRowsInSection(int section);
  Rect rectForRowAtIndexPath(IndexPath indexPath);
  Rect rectForHeaderInSection(int section);

  // What is in view now (after any pending layout), in row order.
  std::vector<TableViewCellPtr> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  // The cell of a row in view, else null.
  TableViewCellPtr cellForRowAtIndexPath(IndexPath indexPath);
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  // The header view of a section in view, else null.
  std::shared_ptr<View> headerViewForSection(int section);

  // One row at most is selected; its cell shows it.
  std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
  void selectRowAtIndexPath(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position);
  void deselectRowAtIndexPath(IndexPath indexPath, bool animated);
  void scrollToRowAtIndexPath(IndexPath indexPath, TableViewScrollPosition position, bool animated);

  void layoutSubviews() override;

  // Platform use: a tap on a cell in this table; false when the cell shows
  // no row (a header).
  bool cellTapped(TableViewCell& cell);

 protected:
  void contentOffsetDidChange() override;

 private:
  void invalidate();
  void ensureGeometry();
  void tile(bool relayout);
  void configure(const TableViewCellPtr& cell, IndexPath indexPath);
  void recycle(const std::shared_ptr<View>& view);
  Rect headerFrame(int section) const;

  TableViewStyle style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> delegate_;
  double rowHeight_ = 44;
  double headerHeight_;
  double footerHeight_;
  TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
  ReusePool<TableViewCell> pool_;
  TableGeometry geometry_;
  bool geometryValid_ = false;
  bool tiling_ = false;
  std::map<IndexPath, TableViewCellPtr> cells_;
  std::map<int, std::shared_ptr<View>> headers_;
  std::optional<IndexPath> selected_;
};

using TableViewPtr = std::shared_ptr<TableView>;

}  // namespace ui
