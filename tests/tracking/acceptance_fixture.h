#pragma once
// The acceptance query screen on a navigation stack, talking HTTP to an
// in-process stand-in of the outside hosts on free ports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/standin_screen_test.h"
#include "tracking/accepted_track_table_view_cell.h"
#include "tracking/slgj_controller.h"
#include "tracking/track_detail_view_controller.h"

class AcceptanceScreenTest : public testsupport::StandinScreenTest {
 protected:
  void SetUp() override {
    StandinScreenTest::SetUp();
    screen = showScene<SlgjController>("Main", "slgj");
    ASSERT_TRUE(screen);
  }

  ui::TextFieldPtr numberField() const { return screen->slhText.lock(); }
  ui::TextFieldPtr mobileField() const { return screen->sjhText.lock(); }

  // Types both numbers and taps the query button.
  void query(const std::string& number, const std::string& mobile) {
    type(numberField(), number);
    type(mobileField(), mobile);
    tap(screen->queryButton.lock());
  }
  // The track list after a push, else null once the answer was handled.
  std::shared_ptr<TrackDetailViewController> waitForTrack() {
    return StandinScreenTest::waitForAnswer<TrackDetailViewController>(screen);
  }
  static std::vector<std::string> history() { return StandinScreenTest::history(SlgjController::kHistoryKey); }

  // What the rows in view show: number, time, description.
  struct Row {
    std::string number, time, description;
    bool operator==(const Row&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
      return os << "{" << r.number << " | " << r.time << " | " << r.description << "}";
    }
  };
  static std::vector<Row> visibleRows(TrackDetailViewController& track) {
    std::vector<Row> rows;
    for (const auto& cell : track.TracktableView->visibleCells()) {
      auto row = std::dynamic_pointer_cast<AcceptedTrackTableViewCell>(cell);
      if (!row) return {};
      rows.push_back({row->numberLabel.lock()->text(), row->timeLabel.lock()->text(), row->desLabel.lock()->text()});
    }
    return rows;
  }

  std::shared_ptr<SlgjController> screen;
};
