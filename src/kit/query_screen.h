#pragma once
// A query screen: an input screen that also lists the numbers it queried
// successfully (its RecentQueryList) in a table under its search button. A
// tap on a listed number puts it into the screen's number field, and does
// nothing else. The screen is the table's data source and delegate.
//
//   HwcxController() : QueryScreen("ydcx") {}
//   void viewDidLoad() override {
//     QueryScreen::viewDidLoad();           // base class, screen grey
//     ...                                   // the screen's own set-up
//     setUpValidationAlert();
//     layOutRecentQueryHeader(searchButton, ydhText);
//   }
//   // in the answer handler, at the point the screen's answers record it:
//   rememberNumber(number);
#include <memory>
#include <string>

#include "kit/input_screen.h"
#include "kit/recent_query_list.h"
#include "platform/base/user_defaults.h"
#include "platform/ui/table_view.h"

class QueryScreen : public InputScreen, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit QueryScreen(std::string historyKey);

  // The history table, made by layOutRecentQueryHeader().
  ui::TableViewPtr hirstyTableView;
  // The list as read the last time the table counted its rows; a row tap
  // takes its number from here.
  base::DefaultsArray hirstyArray;

  // The base class's, then the history table is reloaded (and fitted to the
  // view), so a number recorded meanwhile is listed.
  void viewWillAppear(bool animated) override;

  int numberOfRowsInSection(ui::TableView& tableView, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

 protected:
  // Lays out the history block below `below` (the search button; at the top
  // when it is missing); a row tap fills `numberField`. In viewDidLoad.
  void layOutRecentQueryHeader(const std::weak_ptr<ui::View>& below, const std::weak_ptr<ui::TextField>& numberField);
  // Puts a number in the screen's recent list (in front when it is new). Each
  // answer handler calls it where its screen records: the waybill query after
  // any answer, the demand query before it checks the answer's shape, others
  // after an answer they can use.
  void rememberNumber(const std::string& number) { recentQueries_.remember(number); }

 private:
  RecentQueryList recentQueries_;
  std::weak_ptr<ui::TextField> numberField_;
};
