#pragma once
// The track of an acceptance: one numbered row per step, in the order the
// service gave them, with the step's time and description. Made in code; the
// rows come from the nib "AcceptedTrackTableViewCell", as tall as the nib's
// cell.
#include <memory>
#include <vector>

#include "kit/string_record.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"

class TrackDetailViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  TrackDetailViewController();

  // The steps, each with "sj" and "ms"; set before the push.
  std::vector<StringRecord> List;
  ui::TableViewPtr TracktableView;

  void viewDidLoad() override;
  void didReceiveMemoryWarning() override;

  int numberOfRowsInSection(ui::TableView& tableView, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) override;

  static constexpr const char* kTitle = "受理轨迹详细";
  static constexpr const char* kNibName = "AcceptedTrackTableViewCell";
  static constexpr const char* kCellIdentifier = "accepteCell";
};
