#pragma once
// Where a table gets its sections, rows and cells.
#include <memory>

#include "platform/ui/geometry.h"

namespace ui {

class TableView;
class TableViewCell;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSectionsInTableView(TableView& tableView) { return 1; }
  virtual int numberOfRowsInSection(TableView& tableView, int section) = 0;
  // The cell of a row that comes into view (usually a dequeued one).
  virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, IndexPath indexPath) = 0;
};

}  // namespace ui
