// The waybill query end to end: typing, the GET, the answer handler, the
// detail screen with its header and timeline.
#include "cargo/hwcx_detail_controller.h"
#include "cargo/detail_table_view_cell.h"
#include "screen_fixture.h"

namespace {

using WaybillQueryTest = CargoScreenTest;

// A label that no longer exists reads as "<gone>", so it cannot pass for an empty one where "" is
// expected.
std::string labelText(const std::weak_ptr<ui::Label>& label) { return label.lock() ? label.lock()->text() : "<gone>"; }

struct Row {
  std::string time, place, sentence, bullet;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.time << " | " << r.place << " | " << r.sentence << " | " << r.bullet << "}";
}

// Reads the rows now on screen from top to bottom; a test has to scroll to see the others. A cell
// of another class gives an empty list, which the callers' checks on the rows then catch.
std::vector<Row> visibleRows(HwcxDetailController& detail) {
  std::vector<Row> rows;
  for (const auto& cell : detail.detailTableView.lock()->visibleCells()) {
    auto row = std::dynamic_pointer_cast<DetailTableViewCell>(cell);
    if (!row) return {};
    auto image = row->productImage.lock()->image();
    rows.push_back({row->timeLabel.lock()->text(), row->placeLabel.lock()->text(), row->desLabel.lock()->text(),
                    image ? image->name() : ""});
  }
  return rows;
}

TEST_F(WaybillQueryTest, ASampleWaybillFromTypingToTheTimeline) {
  // Typed here and not through query(), which can pad only the code. The spaces around the number
  // must be missing from the path and the history, yet stay in the field.
  type(numberField(), " 3301880011 ");
  type(codeField(), " " + screen->yzm.changeString() + " ");
  screenshot("cargo_query");
  const auto codeBefore = codeImage();
  tap(screen->searchButton.lock());
  auto detail = waitForAnswer<HwcxDetailController>();
  ASSERT_TRUE(detail);

  EXPECT_EQ(receivedPaths(), std::vector<std::string>{"/hyService/ydh/3301880011"});
  EXPECT_EQ(history(), std::vector<std::string>{"3301880011"});
  EXPECT_NE(codeImage(), codeBefore) << "a new code follows the push";
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
  EXPECT_EQ(numberField()->text(), " 3301880011 ") << "the typed values stay";

  EXPECT_EQ(labelText(detail->yyhDetail), "XQ2611280017");
  EXPECT_EQ(labelText(detail->ydhDetail), "3301880011");
  EXPECT_EQ(labelText(detail->dqztDetail), "已交付");
  EXPECT_EQ(labelText(detail->fzDetail), "昆明东");
  EXPECT_EQ(labelText(detail->dzDetail), "大理");
  for (const char* caption : {"需求受理号", "运单号", "当前状态", "发站", "到站"})
    EXPECT_TRUE(testsupport::findView(detail->view(), caption)) << caption;

  auto table = detail->detailTableView.lock();
  EXPECT_EQ(table->numberOfRowsInSection(0), 13);
  auto rows = visibleRows(*detail);
  // Stops the test here if too few rows are visible, before rows[4] would read past the end.
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0], (Row{"2026-11-30 15:30:00", "大理", "货物已交付完毕。", "2pointView"}));
  EXPECT_EQ(rows[3], (Row{"2026-11-30 06:20:00", "大理", "货物已经到站，到达车次为41026。", "1imageview"}));
  EXPECT_EQ(rows[4], (Row{"2026-11-30 05:40:00", "大理", "货物已进入大理站场，等待到达作业。", "1imageview"}))
      << "the events on the way, latest first";
  // Starts at 1 because only the delivery row at the top has the other bullet.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].bullet, "1imageview") << i;
  // Row 12 is the last of the 13. Scrolled to the bottom it becomes the last visible cell, so
  // rows.back() is the earliest event.
  table->scrollToRowAtIndexPath({0, 12}, ui::TableViewScrollPosition::Bottom, false);
  processEvents();
  rows = visibleRows(*detail);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), (Row{"2026-11-29", "昆明东", "我们已为您安排了2026-11-29的装车。", "1imageview"}));
  // Back to the top, so the picture shows the first rows and the tap below lands near them.
  table->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
  screenshot("waybill_detail");

  // A tapped row shows no selection; back on the query screen the number is listed.
  tap(table->visibleCells().at(1));
  EXPECT_FALSE(table->indexPathForSelectedRow());
  nav->popViewController(false);
  processEvents();
  // The list on the query screen picks up the new number when the screen appears again.
  auto listed = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->textLabel()->text(), "3301880011");
}

TEST_F(WaybillQueryTest, TheBulletFollowsTheDeliveryMarkNotThePosition) {
  query("3301880012");  // not delivered yet: no row has "sfzz" "1"
  auto detail = waitForAnswer<HwcxDetailController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(labelText(detail->dqztDetail), "已发车");
  auto rows = visibleRows(*detail);
  ASSERT_FALSE(rows.empty());
  // Even the top row has the ordinary bullet here, so the other one is not tied to row 0.
  for (const auto& row : rows) EXPECT_EQ(row.bullet, "1imageview") << row;
}

TEST_F(WaybillQueryTest, TheNumberIsRecordedAsTypedAndSentAsOnePathSegment) {
  // The override is written with the decoded path, while receivedPaths shows it as sent: "/" as
  // %2F, "?" as %3F and the space as %20. Unencoded, the "?" would end the path and start a query
  // string, and the "/" would split the number in two.
  server->override("/hyService/ydh/A/1?2 3", json(R"({"ydid": "3301880011", "slsj": "x"})"));
  // An older entry shows that the new number goes to the front of the list.
  RecentQueryList(HwcxController::kHistoryKey).remember("B");
  query("A/1?2 3");
  auto detail = waitForAnswer<HwcxDetailController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(receivedPaths(), std::vector<std::string>{"/hyService/ydh/A%2F1%3F2%203"});
  EXPECT_EQ(history(), (std::vector<std::string>{"A/1?2 3", "B"})) << "the number sent, not the answer's";
  // The header takes its number from the answer, the history from the typed text; the two differ
  // here on purpose. A value in "slsj" alone is enough for the state 受理完成 and adds no row.
  EXPECT_EQ(labelText(detail->ydhDetail), "3301880011");
  EXPECT_EQ(labelText(detail->dqztDetail), "受理完成");
  EXPECT_EQ(detail->detailTableView.lock()->numberOfRowsInSection(0), 0);
}

// Every answer the client decodes as JSON opens the detail screen, with empty
// values where the answer lacks the members.
class WaybillAnswerShapeTest : public CargoScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WaybillAnswerShapeTest, PushesEmptyValues) {
  server->override("/hyService/ydh/3301880099", json(GetParam()));
  const auto codeBefore = codeImage();
  query("3301880099");
  auto detail = waitForAnswer<HwcxDetailController>();
  // The demand query differs here: for an answer such as "{}" it pushes nothing, while this one
  // opens the screen with empty values.
  ASSERT_TRUE(detail);
  for (const auto& label : {detail->yyhDetail, detail->ydhDetail, detail->dqztDetail, detail->fzDetail, detail->dzDetail})
    EXPECT_EQ(labelText(label), "");
  EXPECT_EQ(detail->detailTableView.lock()->numberOfRowsInSection(0), 0);
  EXPECT_EQ(history(), std::vector<std::string>{"3301880099"});
  EXPECT_NE(codeImage(), codeBefore);
}
// The last case has the expected member names with other types: "zzxx" is an object instead of a
// list, and null, an array and an object stand where text belongs. They read as empty and add no
// rows.
INSTANTIATE_TEST_SUITE_P(Shapes, WaybillAnswerShapeTest,
                         ::testing::Values("{}", "[]", "[{\"ydid\": \"1\"}]", "5", "\"text\"", "null", "true",
                                           R"({"zzxx": {"bgsj": "t"}, "ydid": null, "xqslh": [], "fzhzzm": {}})"));

// Members of other types read as the JSON reader's text of them: numbers in
// decimal, arrays and objects as "".
TEST_F(WaybillQueryTest, MembersOfOtherTypesReadAsText) {
  // "jfsj" reads as "true", which is enough for the delivered state and becomes the time of the
  // top row; the array in "dzhzzm" reads as "", so the place is empty. The three "zzxx" elements
  // follow last first: 1.5 with 中转, then {} and 5, which each still take an empty row.
  server->override("/hyService/ydh/1", json(R"({"ydid": 3301880011, "jfsj": true, "dzhzzm": ["x"],
                                               "zzxx": [5, {}, {"bgsj": 1.5, "bgcz": null, "bgxx": "中转"}]})"));
  query("1");
  auto detail = waitForAnswer<HwcxDetailController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(labelText(detail->ydhDetail), "3301880011");
  EXPECT_EQ(labelText(detail->dqztDetail), "已交付");
  EXPECT_EQ(visibleRows(*detail), (std::vector<Row>{{"true", "", "货物已交付完毕。", "2pointView"},
                                                    {"1.5", "", "中转", "1imageview"},
                                                    {"", "", "", "1imageview"},
                                                    {"", "", "", "1imageview"}}));
}

// Answers that are no JSON, and transport failures, end the request: a
// console line and a new code; nothing is recorded or pushed, no alert.
struct FailureCase {
  // Becomes part of the test's name, where gtest takes only letters, digits and underscores.
  const char* name;
  bool demandKind;
  std::optional<std::string> body;  // none: connection refused
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class QueryFailureTest : public CargoScreenTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QueryFailureTest, WritesTheConsoleAndDrawsANewCode) {
  const FailureCase& c = GetParam();
  if (c.body) {
    // Both kinds send the same number, so the path alone decides which query gets this body.
    server->override(std::string(c.demandKind ? "/hyService/sjid/" : "/hyService/ydh/") + "3301880011", json(*c.body));
  } else {
    // Nothing is expected to listen on port 1, so the connection is refused. The setting has to
    // change before the query is sent.
    base::Settings::shared().set(base::Settings::kFreightServiceJsonPort, "1");
  }
  if (c.demandKind) chooseDemandKind();
  // Taken after the kind is chosen, so that only the failed query can account for a new picture.
  const auto codeBefore = codeImage();
  query("3301880011");
  waitForAnswer<ui::ViewController>();
  EXPECT_EQ(nav->topViewController(), screen) << "nothing pushed";
  // This is the difference from JSON of an unusable shape, for which the number is still
  // remembered.
  EXPECT_TRUE(history().empty());
  EXPECT_NE(codeImage(), codeBefore);
  EXPECT_EQ(consoleLines().size(), 1u);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  EXPECT_TRUE(answered()) << "the overlay is gone";
}
// The cases fail at different points: no connection, a cut text, an empty body, bytes that are not
// UTF-8, and a page of HTML. The 5000 nested arrays are well-formed JSON, so that case fails on
// depth alone. Both kinds are tried with a refused connection and with a body that does not parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryFailureTest,
    ::testing::Values(FailureCase{"WaybillRefused", false, std::nullopt}, FailureCase{"DemandRefused", true, std::nullopt},
                      FailureCase{"WaybillTruncatedJson", false, "[1,"}, FailureCase{"WaybillEmptyBody", false, ""},
                      FailureCase{"WaybillNotUtf8", false, "{\"ydid\": \"\xff\xfe\"}"},
                      FailureCase{"WaybillTooDeep", false, std::string(5000, '[') + std::string(5000, ']')},
                      FailureCase{"DemandHtml", true, "<html>502</html>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
