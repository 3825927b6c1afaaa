// The delivery query end to end: typing, the GET, the answer handler, and the
// delivery detail screen with one section per order.
#include <algorithm>
#include <map>
#include <set>

#include "delivery_screen_fixture.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/nib.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "shell/view_controller.h"

namespace {

using Values = std::vector<std::string>;

// Scrolls the detail table so that the section's header is at the top, and
// returns the header view it shows there.
std::shared_ptr<ui::View> showSection(PscxDetailController& detail, int section) {
  // The offset is the header's place less the top inset, so the header stops right below the
  // navigation bar and not behind it.
  auto table = detail.TracktableView;
  table->setContentOffset({0, table->rectForHeaderInSection(section).y() - table->contentInset().top}, false);
  // Asked for after the scroll, since the table holds header views for what is in view.
  return table->headerViewForSection(section);
}

// The rows of a section that are in view, top to bottom.
std::vector<Values> rowsInView(PscxDetailController& detail, int section) {
  // Rows that are scrolled out of view are missing from the result, so a caller brings the section
  // into view first.
  std::vector<Values> rows;
  for (const auto& path : detail.TracktableView->indexPathsForVisibleRows())
    if (path.section == section) rows.push_back(rowValues(detail.TracktableView->cellForRowAtIndexPath(path)));
  return rows;
}

// Checks the scene and both nibs by themselves, so that a lost outlet shows here under its own
// name and not as a "<gone>" in a later test.
TEST_F(DeliveryScreenTest, TheSceneItsTextsAndItsNibs) {
  EXPECT_TRUE(ui::Storyboard::named("Two")->unconnectedOutlets("pscx").empty());
  for (const char* nib : {"PsTableViewCell", "contentTableViewCell"}) {
    EXPECT_EQ(ui::Nib::named(nib)->className(), nib);
    EXPECT_TRUE(ui::Nib::named(nib)->unconnectedOutlets().empty()) << nib;
  }
  EXPECT_EQ(numberField()->placeholder(), "请输入运单号");
  EXPECT_EQ(codeField()->placeholder(), "请输入验证码");
  EXPECT_EQ(screen->searchButton.lock()->currentTitle(), "查询");
  // changeString() gives the code now shown; the tests use it to type the right one.
  EXPECT_EQ(screen->yzm.changeString().size(), 4u);
  EXPECT_TRUE(screen->yzmImg.lock()->isUserInteractionEnabled());
  EXPECT_EQ(screen->alertView->title(), "警告");
  EXPECT_GE(numberField()->superview()->frame().y(), 64) << "below the bars";
}

// From the home grid's "配送查询" to the deliveries of a sample waybill.
TEST_F(DeliveryScreenTest, ASampleWaybillFromTheHomeGridToItsDeliveries) {
  // Starts from the app's own shell instead of the scene the fixture has shown.
  auto shell = std::dynamic_pointer_cast<ui::SideMenuNavigationController>(
      ui::Storyboard::named("Main")->instantiateInitialViewController());
  ASSERT_TRUE(shell);
  // The fixture's helpers work on nav and screen, so both are pointed at the shell's stack;
  // waitForDetail() would otherwise watch the old one.
  nav = shell;
  show(shell);
  auto home = std::dynamic_pointer_cast<ViewController>(shell->topViewController());
  ASSERT_TRUE(home);
  tap(testsupport::findView(home->view(), "配送查询"));
  screen = std::dynamic_pointer_cast<PscxController>(shell->topViewController());
  ASSERT_TRUE(screen);
  processEvents();

  numberField()->setText("\t3301880011\u3000 ");  // tab and ideographic space cannot be typed as keys
  // The blank before the code shows that the code is trimmed before it is compared, like the
  // number.
  type(codeField(), " " + screen->yzm.changeString());
  screenshot("delivery_query");
  // Kept from before the tap, since a successful query replaces the picture.
  const auto codeBefore = codeImage();
  tap(screen->searchButton.lock());
  auto detail = waitForDetail();
  ASSERT_TRUE(detail);

  EXPECT_EQ(receivedPaths(), Values{"/hyService/psid/3301880011"});
  EXPECT_EQ(history(), Values{"3301880011"});
  EXPECT_NE(codeImage(), codeBefore) << "a new code follows the push";
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
  EXPECT_EQ(detail->navigationItem().title(), "配送详细");
  // The records print their keys in alphabetical order, so this text does not follow the order of
  // the members in the answer. It also shows that the tracks are left out.
  EXPECT_TRUE(consoleContains(
      "Delivery orders: [{coopName: 大理苍洱物流有限公司, driverMobile: 13887261045, driverName: 段志强, "
      "logisticsNo: PS2611300001, orderNo: 3301880011, singleType: 送货, stationName: 大理, truckNo: 云L3A726}, "
      "{coopName: 大理苍洱物流有限公司, driverMobile: 15912734408, driverName: 和金龙, logisticsNo: PS2611300002, "
      "orderNo: 3301880011, singleType: 送货, stationName: 大理, truckNo: 云L5K213}, {coopName: 洱海通达运输有限公司, "
      "driverMobile: 13577208136, driverName: 李春, logisticsNo: PS2611300003, orderNo: 3301880011, singleType: 短驳, "
      "stationName: 大理, truckNo: 云L8D590}]"));

  auto table = detail->TracktableView;
  EXPECT_EQ(table->style(), ui::TableViewStyle::Grouped);
  // The table starts under the 20 points of the status bar and ends at 20 + 647 = 667.
  EXPECT_EQ(table->frame(), ui::Rect(0, 20, 375, 647));
  // The sections are asserted, because the calls below ask for sections 0 to 2 by number.
  ASSERT_EQ(table->numberOfSections(), 3);
  EXPECT_EQ(table->numberOfRowsInSection(0), 3);
  EXPECT_EQ(table->numberOfRowsInSection(1), 2);
  // An order without tracks keeps its section and header, with no rows below it.
  EXPECT_EQ(table->numberOfRowsInSection(2), 0);
  EXPECT_EQ(headerValues(table->headerViewForSection(0)),
            (Values{"PS2611300001", "3301880011", "送货", "大理", "大理苍洱物流有限公司", "云L3A726", "段志强",
                    "13887261045"}));
  EXPECT_EQ(table->rectForHeaderInSection(0).height(), 211);
  // The table's own top at 20 and the header 44 further down make 64, the lower edge of the bars.
  EXPECT_EQ(table->frame().y() + table->rectForHeaderInSection(0).y() - table->contentOffset().y, 64)
      << "the first order right under the bar";
  // Asserted, since the next lines take rows 0 and 2 by index.
  ASSERT_EQ(rowsInView(*detail, 0).size(), 3u);
  EXPECT_EQ(rowsInView(*detail, 0)[0], (Values{"正常", "接单", "司机段志强已接单", "2026-11-30 12:10:00"}));
  EXPECT_EQ(rowsInView(*detail, 0)[2], (Values{"正常", "送达", "收货人杨丽芬已签收", "2026-11-30 15:30:00"}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 55);
  screenshot("delivery_detail");

  // The second order's header is read only after scrolling to it, which also brings both its rows
  // into view.
  EXPECT_EQ(headerValues(showSection(*detail, 1))[0], "PS2611300002");
  EXPECT_EQ(rowsInView(*detail, 1).at(1), (Values{"异常", "送货", "收货人电话无人接听，已改约次日送达", "2026-11-30 16:40:00"}));
  screenshot("delivery_detail_second_order");

  // Back on the query screen the number is listed; a tap on it fills the
  // number field only.
  nav->popViewController(false);
  processEvents();
  // The code and the typed text are noted before the tap on the list, to show that it touches
  // neither.
  const auto codeNow = screen->yzm.changeString();
  const auto typedCode = codeField()->text();
  // Emptied first, or the number left from the query would make the next check pass without the
  // tap doing anything.
  numberField()->setText("");
  auto listed = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->textLabel()->text(), "3301880011");
  tap(listed);
  EXPECT_EQ(numberField()->text(), "3301880011");
  EXPECT_EQ(codeField()->text(), typedCode);
  EXPECT_EQ(screen->yzm.changeString(), codeNow);
  // Still the one request from the start of the test.
  EXPECT_EQ(receivedPaths().size(), 1u) << "no query from the list";
}

// Slash, question mark, space and hash are each escaped, as %2F, %3F, %20 and %23, so the number
// stays a single path segment. The history takes it as typed.
TEST_F(DeliveryScreenTest, AnOddNumberIsOneSegmentAndAnEmptyAnswerPushesNoSections) {
  // An older entry, to show that the new number is put in front of it.
  RecentQueryList(PscxController::kHistoryKey).remember("3301880011");
  const auto codeBefore = codeImage();
  query("A/1?2 3#4");  // the stand-in knows no such waybill: "[]"
  auto detail = waitForDetail();
  ASSERT_TRUE(detail);
  EXPECT_EQ(receivedPaths(), Values{"/hyService/psid/A%2F1%3F2%203%234"});
  EXPECT_EQ(history(), (Values{"A/1?2 3#4", "3301880011"}));
  EXPECT_NE(codeImage(), codeBefore);
  // An empty array counts as an answer: the detail screen is pushed, the number recorded and a new
  // code drawn, just with nothing to list.
  EXPECT_EQ(detail->TracktableView->numberOfSections(), 0);
  EXPECT_EQ(detail->navigationItem().title(), "配送详细");
  EXPECT_TRUE(consoleContains("Delivery orders: []"));
}

// An answer that is JSON but no array ends the request: nothing is recorded
// or pushed, no alert, and the code shown still passes.
class DeliveryOtherShapeTest : public DeliveryScreenTest, public ::testing::WithParamInterface<const char*> {};

// Here the kind of JSON decides: an array of no orders is a success, while these shapes are
// neither a success nor a transport failure.
TEST_P(DeliveryOtherShapeTest, ChangesNothing) {
  server->override("/hyService/psid/3301880011", json(GetParam()));
  // Picture and text of the code are both kept, the picture to compare after the first answer and
  // the text after the second.
  const auto codeBefore = codeImage();
  const std::string code = screen->yzm.changeString();
  query("3301880011");
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_TRUE(answered()) << "the overlay is gone";
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(codeImage(), codeBefore);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  // A transport failure would have written one line and drawn a new code; the silence tells the
  // two apart.
  EXPECT_TRUE(consoleLines().empty());

  tap(screen->searchButton.lock());  // the same typed code passes again
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  // The second request proves that the tap got past the check of the code, which a new code would
  // have stopped.
  EXPECT_EQ(receivedPaths().size(), 2u);
  EXPECT_EQ(screen->yzm.changeString(), code);
}
INSTANTIATE_TEST_SUITE_P(Shapes, DeliveryOtherShapeTest,
                         ::testing::Values(R"({"logisticsNo": "PS1", "tracks": []})", R"("[]")", "null", "7"));

// Puts the uneven cases side by side: a null member, a track that is a bare text, an order without
// "tracks", an empty company and tracks with members missing.
TEST_F(DeliveryScreenTest, ThreeOrdersWithFourNoAndTwoTracks) {
  server->override("/hyService/psid/3301880099", json(R"([
    {"logisticsNo": "PS1", "orderNo": "3301880099", "singleType": "送货", "stationName": "昆明东",
     "coopName": "滇中联运有限公司", "truckNo": "云A1", "driverName": "甲", "driverMobile": "13800000001",
     "tracks": [{"error": "正常", "linkName": "接单", "info": "已接单", "finishTime": "t1"},
                {"error": "正常", "linkName": "装货", "info": null, "finishTime": "t2"},
                "送达",
                {"error": "异常", "linkName": "送货", "info": "改约", "finishTime": "t4"}]},
    {"logisticsNo": "PS2", "orderNo": "3301880099", "singleType": "短驳", "stationName": "昆明东",
     "coopName": "", "truckNo": "云A2", "driverName": "乙", "driverMobile": null},
    {"logisticsNo": "PS3", "orderNo": "3301880099", "singleType": "取货", "stationName": "曲靖",
     "coopName": "曲靖麒麟货运服务有限公司", "truckNo": "云D3", "driverName": "丙", "driverMobile": "13800000003",
     "tracks": [{"linkName": "接单"}, {"error": "正常", "linkName": "送达", "info": "已签收", "finishTime": "t6"}]}
  ])"));
  query("3301880099");
  auto detail = waitForDetail();
  ASSERT_TRUE(detail);
  auto table = detail->TracktableView;
  ASSERT_EQ(table->numberOfSections(), 3);
  // The bare text "送达" counts as a track, so the first order has four rows and not three; its row
  // shows four empty texts.
  EXPECT_EQ(table->numberOfRowsInSection(0), 4);
  EXPECT_EQ(table->numberOfRowsInSection(1), 0);
  EXPECT_EQ(table->numberOfRowsInSection(2), 2);

  const Values kFirst{"PS1", "3301880099", "送货", "昆明东", "滇中联运有限公司", "云A1", "甲", "13800000001"};
  const Values kSecond{"PS2", "3301880099", "短驳", "昆明东", "", "云A2", "乙", ""};
  // Held on to, because the fonts of the same header cell are looked at further down.
  auto first = table->headerViewForSection(0);
  EXPECT_EQ(headerValues(first), kFirst);
  EXPECT_EQ(rowsInView(*detail, 0), (std::vector<Values>{{"正常", "接单", "已接单", "t1"},
                                                        {"正常", "装货", "", "t2"},
                                                        {"", "", "", ""},
                                                        {"异常", "送货", "改约", "t4"}}));
  // The company in the system font of 15, whatever the nib gives it; the
  // other labels keep the nib's fonts.
  auto header = std::dynamic_pointer_cast<PsTableViewCell>(first);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->hzsLabel.lock()->font(), ui::Font::systemFont(15));
  // A cell straight from the nib, untouched by the screen, gives the fonts to compare with.
  auto fresh = std::dynamic_pointer_cast<PsTableViewCell>(ui::Nib::named("PsTableViewCell")->instantiate());
  // If the nib itself used the system font of 15, the check above could not tell whether the
  // screen had set it.
  EXPECT_NE(fresh->hzsLabel.lock()->font(), ui::Font::systemFont(15)) << "the nib's own font differs";
  EXPECT_EQ(header->cphLabel.lock()->font(), fresh->cphLabel.lock()->font());
  EXPECT_EQ(header->pdhLabel.lock()->font(), fresh->pdhLabel.lock()->font());

  // Read without scrolling: a header of 211 and four rows of 55 end at about 431, so the next
  // header is still within the table's height of 647.
  EXPECT_EQ(headerValues(table->headerViewForSection(1)), kSecond);

  EXPECT_EQ(headerValues(showSection(*detail, 2)),
            (Values{"PS3", "3301880099", "取货", "曲靖", "曲靖麒麟货运服务有限公司", "云D3", "丙", "13800000003"}));
  // Members that are missing leave their label empty and do not move the others: the first row has
  // its link in second place.
  EXPECT_EQ(rowsInView(*detail, 2), (std::vector<Values>{{"", "接单", "", ""}, {"正常", "送达", "已签收", "t6"}}));
}

// Scrolling down and back up, the header cells that leave the view are
// reused for other orders; each shows only the values of its order, empty
// ones included.
TEST_F(DeliveryScreenTest, AReusedHeaderShowsOnlyItsOwnOrder) {
  // Enough orders that their headers do not fit in view together, so the table has to reuse cells.
  const int orders = 8;
  // Built and filled directly, with no request, so that the test decides exactly which values are
  // there.
  auto detail = std::make_shared<PscxDetailController>();
  // Even orders are full and odd ones nearly empty. Order 2 gives "PS2", "云L2" and "13800000002"
  // among its eight values; order 3 gives "PS3", the waybill number and six empty texts.
  const auto expected = [](int i) {
    const std::string n = std::to_string(i);
    return i % 2 ? Values{"PS" + n, "3301880011", "", "", "", "", "", ""}
                 : Values{"PS" + n, "3301880011", "送货", "大理", "合作商" + n, "云L" + n, "司机" + n, "1380000000" + n};
  };
  for (int i = 0; i < orders; ++i) {
    const Values v = expected(i);
    StringRecord record{{"logisticsNo", v[0]}, {"orderNo", v[1]}};
    // Odd orders lack the six keys altogether instead of holding empty texts. A screen that
    // skipped a missing key would leave the previous order's text in a reused label.
    if (i % 2 == 0) {
      record.insert({{"singleType", v[2]}, {"stationName", v[3]}, {"coopName", v[4]}, {"truckNo", v[5]},
                     {"driverName", v[6]}, {"driverMobile", v[7]}});
    }
    detail->List.push_back(record);
    // Added in step with List, as the two go by the same index. The remainder gives 0, 1, 2, 0, 1,
    // 2, 0, 1 rows, so the headers are not evenly spaced.
    detail->trackList.push_back(std::vector<JsonValue>(static_cast<std::size_t>(i % 3), JsonValue()));
  }
  // Pushed after both lists are complete, so the table finds all eight sections when it first
  // loads.
  nav->pushViewController(detail, false);
  processEvents();

  // For each header cell, known by its address, the sections it has shown.
  std::map<const ui::View*, std::set<int>> shownBy;
  // Down and back up, so that cells are taken over in both directions, from full to empty and from
  // empty to full.
  for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}) {
    auto header = showSection(*detail, s);
    ASSERT_TRUE(header) << s;
    EXPECT_EQ(headerValues(header), expected(s)) << s;
    shownBy[header.get()].insert(s);
  }
  // Proves that reuse took place; with one cell per order the comparisons above would say nothing
  // about leftovers.
  EXPECT_LT(shownBy.size(), static_cast<std::size_t>(orders)) << "fewer header cells than orders";
  // Looks at the lowest and the highest section a cell has shown: 0 and 3 differ in parity and
  // count, 0 and 2 do not. One such cell is enough.
  EXPECT_TRUE(std::any_of(shownBy.begin(), shownBy.end(), [](const auto& entry) {
    return entry.second.size() > 1 && (*entry.second.begin() % 2) != (*entry.second.rbegin() % 2);
  })) << "some header cell showed a full order and an empty one";
}

// Transport failures and bodies that are no JSON: the overlay goes, one
// console line, a new code; nothing is recorded or pushed, no alert.
struct FailureCase {
  const char* name;
  // The text need not be JSON; two of the cases depend on its being broken.
  std::optional<std::string> body;  // none: connection refused
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class DeliveryFailureTest : public DeliveryScreenTest, public ::testing::WithParamInterface<FailureCase> {};

// The three causes arise at different points, on connecting or on parsing, yet must end the same
// way on the screen.
TEST_P(DeliveryFailureTest, WritesTheConsoleAndDrawsANewCode) {
  const FailureCase& c = GetParam();
  if (c.body) {
    server->override("/hyService/psid/3301880011", json(*c.body));
  } else {
    // Points the service at a port where nothing listens, in place of changing the server's
    // answer.
    base::Settings::shared().set(base::Settings::kFreightServiceJsonPort, "1");
  }
  const auto codeBefore = codeImage();
  query("3301880011");
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_TRUE(answered());
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_TRUE(history().empty());
  // A failed query uses up the code, unlike an answer of another shape, which leaves it standing.
  EXPECT_NE(codeImage(), codeBefore);
  EXPECT_EQ(consoleLines().size(), 1u);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}
INSTANTIATE_TEST_SUITE_P(Cases, DeliveryFailureTest,
                         ::testing::Values(FailureCase{"Refused", std::nullopt}, FailureCase{"TruncatedJson", "[{"},
                                           FailureCase{"Html", "<html>502</html>"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The checks, in order; the first failure is the one shown, and nothing is
// sent.
struct CheckCase {
  // Becomes the test's suffix.
  const char* name;
  const char* number;
  const char* code;  // "@" stands for the code shown
  const char* message;
  // Whether this failure draws a new code: an empty field does not, a wrong code does.
  bool newCode;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
class DeliveryCheckTest : public DeliveryScreenTest, public ::testing::WithParamInterface<CheckCase> {};

// Both fields are filled before the tap, so a case can fail more than one check and still has to
// show just the first message.
TEST_P(DeliveryCheckTest, ShowsTheFirstFailure) {
  const CheckCase& c = GetParam();
  numberField()->setText(c.number);
  // Turned into a std::string first, so that the text is compared and not the address of the
  // literal.
  codeField()->setText(std::string(c.code) == "@" ? screen->yzm.changeString() : c.code);
  const std::string codeBefore = screen->yzm.changeString();
  const std::string typed = codeField()->text();
  tap(screen->searchButton.lock());
  // Leaves time for a request sent in error to turn up before the last check.
  processEvents(50);
  // Exactly one alert, asserted because the next line takes the first from the list.
  ASSERT_EQ(ui::AlertView::visibleAlerts().size(), 1u);
  EXPECT_EQ(ui::AlertView::visibleAlerts()[0]->message(), c.message);
  // Compares two truth values, so it fails both when an expected new code stays away and when an
  // unexpected one is drawn.
  EXPECT_EQ(screen->yzm.changeString() != codeBefore, c.newCode);
  EXPECT_EQ(codeField()->text(), typed) << "the typed code stays";
  EXPECT_TRUE(server->requests().empty());
}
// The wrong code has five characters while the code shown has four, so it cannot match by chance.
// BothEmpty shows that the number is checked before the code.
INSTANTIATE_TEST_SUITE_P(Checks, DeliveryCheckTest,
                         ::testing::Values(CheckCase{"BothEmpty", " \u3000", "", "请输入运单号", false},
                                           CheckCase{"CodeEmpty", "3301880011", "\t", "请输入验证码", false},
                                           CheckCase{"WrongCode", "3301880011", "12345", "请输入正确的验证码", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a navigation controller an array answer is still recorded and
// followed by a new code; nothing is pushed.
TEST_F(DeliveryScreenTest, WithoutANavigationControllerTheNumberIsStillRecorded) {
  // A second instance, made from the storyboard but never put on the stack, so it has no
  // navigation controller.
  auto alone = std::dynamic_pointer_cast<PscxController>(ui::Storyboard::named("Two")->instantiateViewController("pscx"));
  ASSERT_TRUE(alone);
  // Asking for the view loads it, so that the screen is set up before its code is read.
  alone->view();
  const std::string code = alone->yzm.changeString();
  // The handler is called directly, with no request. One empty order is enough, because any array
  // counts as an answer, and the last argument is the number to be recorded.
  alone->handleDeliveryResponse(HttpResult<JsonValue>::success(JsonValue::parse("[{}]").value()), nullptr, "3301880012");
  EXPECT_EQ(history(), Values{"3301880012"});
  // The new code does not depend on the push, so it is drawn here as well.
  EXPECT_NE(alone->yzm.changeString(), code);
}

}  // namespace
