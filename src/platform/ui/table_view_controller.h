#pragma once
// A screen whose view is a table, with the screen as the table's data source
// and delegate. Unless told otherwise, the selected row is deselected each
// time the screen is about to appear.
#include <memory>

#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

namespace ui {

class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
 public:
  explicit TableViewController(TableViewStyle style = TableViewStyle::Plain);

  // The view, loaded on first use.
  std::shared_ptr<TableView> tableView();
  void setClearsSelectionOnViewWillAppear(bool clears) { clearsSelection_ = clears; }

  void loadView() override;
  void viewWillAppear(bool animated) override;

  // No rows until a subclass says otherwise.
  int numberOfRowsInSection(TableView& tableView, int section) override { return 0; }
  std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, IndexPath indexPath) override;

 private:
  TableViewStyle style_;
  std::shared_ptr<TableView> table_;
  bool clearsSelection_ = true;
};

}  // namespace ui
