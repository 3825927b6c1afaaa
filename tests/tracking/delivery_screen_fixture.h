#pragma once
// The delivery query screen on a navigation stack, talking HTTP to an
// in-process stand-in of the outside hosts on free ports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/standin_screen_test.h"
#include "tracking/content_table_view_cell.h"
#include "tracking/ps_table_view_cell.h"
#include "tracking/pscx_controller.h"
#include "tracking/pscx_detail_controller.h"

class DeliveryScreenTest : public testsupport::StandinScreenTest {
 protected:
  void SetUp() override {
    StandinScreenTest::SetUp();
    screen = showScene<PscxController>("Two", "pscx");
    ASSERT_TRUE(screen);
  }

  ui::TextFieldPtr numberField() const { return screen->ydhText.lock(); }
  ui::TextFieldPtr codeField() const { return screen->yzmText.lock(); }
  ui::ImagePtr codeImage() const { return screen->yzmImg.lock()->image(); }

  // Types the number and the code shown and taps search.
  void query(const std::string& number) {
    type(numberField(), number);
    type(codeField(), screen->yzm.changeString());
    tap(screen->searchButton.lock());
  }
  // The detail screen after a push, else null once the answer was handled.
  std::shared_ptr<PscxDetailController> waitForDetail() {
    return StandinScreenTest::waitForAnswer<PscxDetailController>(screen);
  }
  static std::vector<std::string> history() { return StandinScreenTest::history(PscxController::kHistoryKey); }

  std::shared_ptr<PscxController> screen;
};

// What a delivery detail screen shows: its sections' header values (in
// outlet order) and track rows (status, link, information, time), read from
// the cells the table puts in view.
inline std::vector<std::string> headerValues(const std::shared_ptr<ui::View>& view) {
  auto header = std::dynamic_pointer_cast<PsTableViewCell>(view);
  if (!header) return {"<no header cell>"};
  std::vector<std::string> out;
  for (const auto& label : {header->pdhLabel, header->ydhLabel, header->pdTypeLabel, header->stationLabel,
                            header->hzsLabel, header->cphLabel, header->jsyLabel, header->jsydhLabel})
    out.push_back(label.lock() ? label.lock()->text() : "<gone>");
  return out;
}
inline std::vector<std::string> rowValues(const std::shared_ptr<ui::TableViewCell>& cell) {
  auto row = std::dynamic_pointer_cast<contentTableViewCell>(cell);
  if (!row) return {"<no track cell>"};
  std::vector<std::string> out;
  for (const auto& label : {row->statusLabel, row->contentLabel, row->peopleLabel, row->timeLabel})
    out.push_back(label.lock() ? label.lock()->text() : "<gone>");
  return out;
}
