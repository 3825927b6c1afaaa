#pragma once
// The waybill detail screen: five header values (demand acceptance number,
// waybill number, current state, departure and arrival station) above the
// tracking timeline, one row per event, latest first. It only shows what it
// is handed before it is pushed.
//
// Scene "hwcxDetail" of storyboard "One"; its rows come from the nib
// "DetailTableViewCell".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/string_record.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

class HwcxDetailController : public ui::ViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  // Handed over before the push and read when the view loads; an absent
  // value shows as an empty label.
  std::optional<std::string> YYH, YDH, DQZT, FZ, DZ;
  // The events, each with "bgsj" (time), "bgcz" (station), "bgxx" (sentence)
  // and "sfzz" ("1" for the delivery).
  std::vector<StringRecord> List;
  const std::string cellId = "detailCell";

  std::weak_ptr<ui::Label> yyh, yyhDetail, ydh, ydhDetail, dqzt, dqztDetail, fz, fzDetail, dz, dzDetail;
  std::weak_ptr<ui::TableView> detailTableView;

  void viewDidLoad() override;

  int numberOfRowsInSection(ui::TableView& tableView, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

  static constexpr const char* kNibName = "DetailTableViewCell";
  static constexpr const char* kDeliveredBullet = "2pointView";
  static constexpr const char* kEventBullet = "1imageview";
};
