// The demand-number query end to end, and the demand detail screen's layout.
#include "cargo/sj_detail_table_view_cell.h"
#include "cargo/sjh_detail_view_controller.h"
#include "platform/ui/screen.h"
#include "screen_fixture.h"

namespace {

using DemandQueryTest = CargoScreenTest;

// One table row as a user sees it. The bullet is the name of the row's image, or "" when the cell
// has none, and two rows are equal only if all three strings match.
struct Row {
  std::string time, state, bullet;
  bool operator==(const Row&) const = default;
};
// GoogleTest finds this operator through Row's namespace and uses it to print rows when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.time << " | " << r.state << " | " << r.bullet << "}";
}

// Reads the cells on display, top to bottom, rather than the data behind them. A cell of another
// class makes the whole result empty, so a comparison with expected rows fails instead of
// crashing.
std::vector<Row> visibleRows(SJHDetailViewController& detail) {
  std::vector<Row> rows;
  for (const auto& cell : detail.detailTableView->visibleCells()) {
    auto row = std::dynamic_pointer_cast<SJDetailTableViewCell>(cell);
    if (!row) return {};
    auto image = row->productImage.lock()->image();
    rows.push_back({row->timeLabel.lock()->text(), row->desLabel.lock()->text(), image ? image->name() : ""});
  }
  return rows;
}

// The order here is the order every expected list must follow: demand number, sender and mobile,
// receiver and mobile, goods, then the two stations.
std::vector<std::string> headerValues(const SJHDetailViewController& d) {
  std::vector<std::string> out;
  for (const auto& l : {d.ddhDetail, d.fhrDetail, d.fhrsjhDetail, d.shrDetail, d.shrsjhDetail, d.nameDetail,
                        d.fzDetail, d.dzDetail})
    out.push_back(l->text());
  return out;
}

TEST_F(DemandQueryTest, ASampleDemandNumberWithMaskedMobilesAndItsRecords) {
  chooseDemandKind();
  const auto codeBefore = codeImage();
  query("XQ2611280017");
  auto detail = waitForAnswer<SJHDetailViewController>();
  ASSERT_TRUE(detail);
  // Comparing the whole list also proves that the query sent no second request.
  EXPECT_EQ(receivedPaths(), std::vector<std::string>{"/hyService/sjid/XQ2611280017"});
  EXPECT_EQ(history(), std::vector<std::string>{"XQ2611280017"});
  EXPECT_EQ(codeImage(), codeBefore) << "no new code after a usable demand answer";
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "运单详情");

  EXPECT_EQ(headerValues(*detail), (std::vector<std::string>{"XQ2611280017", "李建华", "139****0123", "杨丽芬",
                                                             "158****2365", "袋装水泥", "昆明东", "大理"}));
  // Newest step first; that row alone carries a different bullet image. Four rows of 49 points
  // take 196, so all of them fit the 371-point table of a 375 by 667 screen and count as visible.
  EXPECT_EQ(visibleRows(*detail),
            (std::vector<Row>{{"2026-11-29 14:35:00", "已装车发运，运单号3301880011", "2pointView"},
                              {"2026-11-28 16:20:10", "已安排装车计划，装车日期2026-11-29", "1imageview"},
                              {"2026-11-28 10:30:41", "需求已受理", "1imageview"},
                              {"2026-11-28 09:12:05", "需求已提报", "1imageview"}}));
  for (int r = 0; r < 4; ++r) EXPECT_EQ(detail->detailTableView->rectForRowAtIndexPath({0, r}).height(), 49) << r;
  screenshot("demand_detail");
}

// An empty array is still a usable answer: the detail screen opens with its captions in place,
// eight empty values and no rows, and the number enters the history.
TEST_F(DemandQueryTest, AnEmptyListPushesEmptyValuesAndNoRows) {
  chooseDemandKind();
  query("XQ0000000000");  // unknown to the service: "[]"
  auto detail = waitForAnswer<SJHDetailViewController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(headerValues(*detail), std::vector<std::string>(8, ""));
  EXPECT_EQ(detail->ddhLabel->text(), "  订单号:");
  EXPECT_EQ(detail->detailTableView->numberOfRowsInSection(0), 0);
  EXPECT_EQ(history(), std::vector<std::string>{"XQ0000000000"});
}

// An answer of another shape: the number is recorded, nothing is pushed, one
// console line and a new code.
class DemandShapeTest : public CargoScreenTest, public ::testing::WithParamInterface<const char*> {};

// The replacement answer must be in place before the query is sent. The code is read after the
// kind is chosen, so the later difference comes from the query alone.
TEST_P(DemandShapeTest, RecordsTheNumberAndPushesNothing) {
  server->override("/hyService/sjid/XQ1", json(GetParam()));
  chooseDemandKind();
  const auto codeBefore = codeImage();
  query("XQ1");
  waitForAnswer<ui::ViewController>();
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_EQ(history(), std::vector<std::string>{"XQ1"});
  EXPECT_NE(codeImage(), codeBefore);
  EXPECT_EQ(consoleLines().size(), 1u);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}
// Non-arrays, arrays whose element is no object, and members of the wrong type. In the seventh
// case the first record is good and the second has a null member: one bad record rejects the whole
// answer.
INSTANTIATE_TEST_SUITE_P(Shapes, DemandShapeTest,
                         ::testing::Values("{}", "null", "\"XQ1\"", "[1]", "[[]]", R"([{"ddh": 5}])",
                                           R"([{"ddh": "1"}, {"lrsj": null}])", R"([{"status": {"a": "b"}}])"));

// The frames of the demand detail screen on two phone widths.
struct FrameCase {
  // Holds just the frames written out per width; the test computes the other frames from the width
  // itself.
  double screenWidth;
  ui::Rect fzDetail, dzLabel, dzDetail, table;
};
// Gives failure messages a readable parameter instead of a dump of its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << "width " << c.screenWidth; }
class DemandDetailFrameTest : public testsupport::UiTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  // The screen bounds are shared by the whole process, so the 320-point case must not leak into
  // later tests.
  void TearDown() override {
    ui::Screen::main().setBoundsForTesting({0, 0, 375, 667});
    UiTest::TearDown();
  }
};

TEST_P(DemandDetailFrameTest, LabelsAndTableLieWhereTheLayoutSays) {
  const FrameCase& c = GetParam();
  const double w = c.screenWidth;
  // Set before the controller is made, so its layout can't pick up the previous size.
  ui::Screen::main().setBoundsForTesting({0, 0, w, w == 375 ? 667.0 : 568.0});
  auto detail = std::make_shared<SJHDetailViewController>();
  detail->view();
  // Captions start at 72 and step by 31, a 30-point band plus a 1-point gap; the seventh lies at
  // 72 + 6 * 31 = 258. Each value is 20 high and starts 5 lower, which centres it in its band. A
  // width of w - 125 from x = 120 leaves 5 points at the right.
  const std::vector<std::pair<ui::LabelPtr, ui::Rect>> frames = {
      {detail->ddhLabel, {0, 72, w, 30}},        {detail->ddhDetail, {120, 77, w - 125, 20}},
      {detail->fhrLabel, {0, 103, w, 30}},       {detail->fhrDetail, {120, 108, w - 125, 20}},
      {detail->fhrsjhLabel, {0, 134, w, 30}},    {detail->fhrsjhDetail, {120, 139, w - 125, 20}},
      {detail->shrLabel, {0, 165, w, 30}},       {detail->shrDetail, {120, 170, w - 125, 20}},
      {detail->shrsjhLabel, {0, 196, w, 30}},    {detail->shrsjhDetail, {120, 201, w - 125, 20}},
      {detail->nameLabel, {0, 227, w, 30}},      {detail->nameDetail, {120, 232, w - 125, 20}},
      {detail->fzLabel, {0, 258, w, 30}},        {detail->fzDetail, c.fzDetail},
      {detail->dzLabel, c.dzLabel},              {detail->dzDetail, c.dzDetail},
  };
  for (const auto& [label, frame] : frames) EXPECT_EQ(label->frame(), frame) << label->text();
  EXPECT_EQ(detail->detailTableView->frame(), c.table);
  EXPECT_EQ(detail->fzDetail->textAlignment(), ui::TextAlignment::Center);
  EXPECT_EQ(detail->ddhDetail->textAlignment(), ui::TextAlignment::Left);
  EXPECT_EQ(detail->fhrsjhLabel->text(), "  发货人手机:");
  EXPECT_EQ(detail->fhrsjhLabel->font(), ui::Font::systemFont(17));
  EXPECT_EQ(detail->fhrsjhDetail->font(), ui::Font::systemFont(14));
  // Each value lies over its caption's band: drawn later, so on top.
  const auto& subviews = detail->view()->subviews();
  // Position among the subviews, where a higher index is drawn later.
  const auto at = [&](const ui::ViewPtr& l) { return std::find(subviews.begin(), subviews.end(), l) - subviews.begin(); };
  EXPECT_LT(at(detail->fzLabel), at(detail->fzDetail));
  EXPECT_LT(at(detail->fzDetail), at(detail->dzLabel));
  EXPECT_LT(at(detail->dzDetail), at(detail->detailTableView));
}
// Both stations share the last band. At 375 the first value is 375 / 2 - 65 = 122.5 wide and ends
// at 182.5, where the second caption begins; that caption keeps the full width and runs past the
// screen's edge. The table starts at 296 and fills the rest: 667 - 296 = 371, or 568 - 296 = 272.
INSTANTIATE_TEST_SUITE_P(Widths, DemandDetailFrameTest,
                         ::testing::Values(FrameCase{375, {60, 263, 122.5, 20}, {182.5, 258, 375, 30},
                                                     {242.5, 263, 122.5, 20}, {0, 296, 375, 371}},
                                           FrameCase{320, {60, 263, 95, 20}, {155, 258, 320, 30},
                                                     {215, 263, 95, 20}, {0, 296, 320, 272}}),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param.screenWidth)); });

}  // namespace
