#pragma once
// The delivery detail screen: the delivery orders of one waybill in a grouped
// table, one section per order. A section's header shows the order (logistics
// number, waybill number, type, station, cooperating company, truck, driver
// and the driver's mobile number); its rows show the order's tracks. Made in
// code; header and rows come from the nibs "PsTableViewCell" and
// "contentTableViewCell". The screen sends nothing and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "kit/string_record.h"
#include "platform/net/json_value.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

class PscxDetailController : public ui::ViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  PscxDetailController();

  // One record per order, and per order its track objects; the same length
  // and order. Set before the push, List first.
  std::vector<StringRecord> List;
  std::vector<std::vector<JsonValue>> trackList;
  ui::TableViewPtr TracktableView;

  void viewDidLoad() override;

  int numberOfSectionsInTableView(ui::TableView& tableView) override;
  int numberOfRowsInSection(ui::TableView& tableView, int section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
  double heightForHeaderInSection(ui::TableView& tableView, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;
  double heightForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

  static constexpr const char* kTitle = "配送详细";
  static constexpr const char* kHeaderNib = "PsTableViewCell";
  static constexpr const char* kHeaderId = "psDetailCell";
  static constexpr const char* kRowNib = "contentTableViewCell";
  static constexpr const char* kRowId = "contentCell";
  static constexpr double kHeaderHeight = 211;
  static constexpr double kRowHeight = 55;
  // The company's font, whatever the nib gives it.
  static constexpr double kCompanyFontSize = 15;
};
