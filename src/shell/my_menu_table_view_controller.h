#pragma once
// The side menu's table: "首页", "设置" and "关于". Choosing a row other than
// the current one makes a new home, settings or About screen the shell's
// only screen.
#include "platform/ui/table_view_controller.h"

class MyMenuTableViewController : public ui::TableViewController {
 public:
  MyMenuTableViewController() : TableViewController(ui::TableViewStyle::Plain) {}

  // The row whose screen the shell shows.
  long selectedMenuItem() const { return selectedMenuItem_; }
  void setSelectedMenuItem(long row) { selectedMenuItem_ = row; }

  void viewDidLoad() override;
  void didReceiveMemoryWarning() override { TableViewController::didReceiveMemoryWarning(); }

  int numberOfSectionsInTableView(ui::TableView& tableView) override { return 1; }
  int numberOfRowsInSection(ui::TableView& tableView, int section) override { return 3; }
  double heightForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override { return 50.0; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

 private:
  long selectedMenuItem_ = 0;
};
