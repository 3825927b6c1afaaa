#pragma once
// The demand-number detail screen: eight captioned values of the answer's
// first record (order number, shipper and consignee with their mobile
// numbers masked, goods, departure and arrival station) in white bands at the
// top, and under them one row per record with its time and state. Made in
// code; the rows come from the nib "SJDetailTableViewCell".
#include <memory>
#include <string>
#include <vector>

#include "kit/string_record.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

class SJHDetailViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
 public:
  SJHDetailViewController();

  // The application frame's size when the screen was made.
  const double screenw;
  const double screenh;
  // The answer's records, in its order; set before the push.
  std::vector<StringRecord> List;
  const std::string cellId = "detailCell";
  ui::TableViewPtr detailTableView;
  ui::LabelPtr ddhLabel, ddhDetail, fhrLabel, fhrDetail, fhrsjhLabel, fhrsjhDetail, shrLabel, shrDetail, shrsjhLabel,
      shrsjhDetail, nameLabel, nameDetail, fzLabel, fzDetail, dzLabel, dzDetail;

  void viewDidLoad() override;
  // Lays out and fills the eight caption and value pairs.
  virtual void createUILabel();

  int numberOfRowsInSection(ui::TableView& tableView, int section) override;
  double heightForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

  static constexpr const char* kTitle = "运单详情";
  static constexpr const char* kNibName = "SJDetailTableViewCell";
  static constexpr const char* kFirstBullet = "2pointView";
  static constexpr const char* kOtherBullet = "1imageview";
  static constexpr double kRowHeight = 49;
  static constexpr double kTableTop = 296;
};
