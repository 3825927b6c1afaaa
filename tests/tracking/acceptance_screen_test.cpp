// Acceptance tracking end to end: the checks of the two fields, the GET with
// both numbers, the answer handler, the track list and the recent numbers.
#include <QLabel>
#include <fstream>
#include <iterator>

#include "acceptance_fixture.h"
#include "platform/base/user_defaults.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/nib.h"
#include "platform/ui/screen.h"

namespace {

using AcceptanceQueryTest = AcceptanceScreenTest;

// The height a label's text needs at the label's width, and one line's.
int neededHeight(const ui::Label& label) {
  // The cast is not checked at run time, so this works only as long as a label is drawn by a
  // QLabel.
  auto* widget = static_cast<QLabel*>(label.qwidget());
  // The width loses its fraction here: 120.8 is measured as 120. That can only wrap the text
  // sooner, so the height found errs on the tall side.
  return widget->heightForWidth(static_cast<int>(label.frame().width()));
}
// Taken from the widget's current font, so it follows a font change in the nib and needs no fixed
// number in the tests.
int lineHeight(const ui::Label& label) { return label.qwidget()->fontMetrics().height(); }

// Reads the scene and the cell's nib without sending anything. An outlet left unconnected is
// caught here by name, before a null label or field upsets the longer tests.
TEST_F(AcceptanceQueryTest, TheSceneAndTheNibAreComplete) {
  EXPECT_TRUE(ui::Storyboard::named("Main")->unconnectedOutlets("slgj").empty());
  auto nib = ui::Nib::named(TrackDetailViewController::kNibName);
  EXPECT_EQ(nib->className(), "AcceptedTrackTableViewCell");
  EXPECT_TRUE(nib->unconnectedOutlets().empty());
  EXPECT_EQ(numberField()->placeholder(), "请输入受理号码");
  EXPECT_EQ(mobileField()->placeholder(), "请输入手机号码");
  EXPECT_EQ(screen->queryButton.lock()->currentTitle(), "查询");
  EXPECT_EQ(screen->alertView->title(), "警告");
  // Stops the test if the button is missing, because the next line reads its title through the
  // pointer.
  ASSERT_TRUE(screen->navigationItem().backBarButtonItem()) << "set once, when the view loads";
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
  EXPECT_TRUE(testsupport::findView(screen->view(), "最近查询"));
}

// The fixture has already shown the query scene by itself. This test replaces it with the app's
// initial navigation stack and comes to the query screen by a tap, so the way there is covered
// too.
TEST_F(AcceptanceQueryTest, FromTheHomeGridASampleAcceptanceShowsItsNumberedSteps) {
  // Both nav and, further down, screen are set anew, because the fixture's helpers read them:
  // numberField(), mobileField() and waitForTrack() would otherwise still act on the scene from
  // SetUp.
  nav = std::dynamic_pointer_cast<ui::NavigationController>(
      ui::Storyboard::named("Main")->instantiateInitialViewController());
  ASSERT_TRUE(nav);
  show(nav);
  auto home = nav->topViewController();
  tap(home->view()->viewWithTag(2));
  screen = std::dynamic_pointer_cast<SlgjController>(nav->topViewController());
  ASSERT_TRUE(screen) << "the grid's 受理轨迹 opens acceptance tracking";
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "受理轨迹");

  // Blanks before and after the number, and one after the mobile number: the path and the history
  // must lose them, while the fields keep them.
  type(numberField(), " SL2612010035 ");
  type(mobileField(), "13987650123 ");
  screenshot("acceptance_query");
  tap(screen->queryButton.lock());
  auto track = waitForTrack();
  ASSERT_TRUE(track);

  // Comparing the whole list also proves that a single tap sends a single request.
  EXPECT_EQ(receivedPaths(), std::vector<std::string>{"/hyService/slid/SL2612010035/13987650123"});
  EXPECT_EQ(history(), std::vector<std::string>{"SL2612010035"}) << "the acceptance number only, trimmed";
  // The screen keeps the steps of the answer itself; the list it pushes must show the same four.
  EXPECT_EQ(screen->Detail.size(), 4u);
  EXPECT_EQ(numberField()->text(), " SL2612010035 ") << "the typed values stay";
  EXPECT_EQ(mobileField()->text(), "13987650123 ");
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "受理轨迹详细");

  auto table = track->TracktableView;
  EXPECT_EQ(table->frame(), ui::Screen::main().applicationFrame());
  EXPECT_EQ(table->separatorStyle(), ui::TableViewCellSeparatorStyle::None);
  EXPECT_EQ(track->view()->backgroundColor(), ui::Color::white());
  EXPECT_EQ(visibleRows(*track),
            (std::vector<Row>{
                {"1", "2026-12-01 09:15:22", "您的发货需求已提交，等待货运营业部受理。"},
                {"2", "2026-12-01 10:02:47", "昆明东站货运营业部已受理，客户经理张晓燕将与您联系。"},
                {"3", "2026-12-01 14:30:00", "已核实货物信息：袋装水泥60吨，到站大理。"},
                {"4", "2026-12-02 08:45:10", "已制定装车计划，请于2026-12-03前将货物送至昆明东站3号货位。"}}));
  // The first row starts right under the navigation bar, in the window.
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).y() - table->contentOffset().y + table->frame().y(),
            ui::Screen::kStatusBarHeight + ui::Screen::kNavigationBarHeight);

  // Every row is as tall as the nib's cell, and a long description shows
  // whole, on two lines.
  const double nibHeight = ui::Nib::named(TrackDetailViewController::kNibName)->instantiate()->frame().height();
  // The expectations on the third and fourth labels' places hold per cell, so a cell of the wrong
  // class ends the test before its labels are read.
  for (const auto& cell : table->visibleCells()) {
    auto row = std::dynamic_pointer_cast<AcceptedTrackTableViewCell>(cell);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame().height(), nibHeight);
    EXPECT_EQ(row->selectionStyle(), ui::TableViewCellSelectionStyle::None);
    for (const auto& label : {row->numberLabel.lock(), row->timeLabel.lock(), row->desLabel.lock()}) {
      EXPECT_EQ(label->borderWidth(), 1.0);
      EXPECT_EQ(label->borderColor(), ui::Color::gray());
      // The bottom edge is compared with the nib's height, so a label that grew with its text
      // would fail here even if the row kept its height.
      EXPECT_LE(label->frame().maxY(), nibHeight);
    }
    auto description = row->desLabel.lock();
    // The text is measured at the label's real width. If it needs more height than the label has,
    // part of it would be cut off.
    EXPECT_LE(neededHeight(*description), description->frame().height()) << description->text();
  }
  // The cast needs no check of its own, since the loop above has asserted the class of the cells
  // in view. With fewer than four of them, at(3) throws and the test fails.
  auto longest = std::dynamic_pointer_cast<AcceptedTrackTableViewCell>(table->visibleCells().at(3))->desLabel.lock();
  // Without this the wrapping check above could pass on samples that all fit on one line.
  EXPECT_GT(neededHeight(*longest), lineHeight(*longest)) << "the longest sample takes two lines";
  screenshot("acceptance_track");

  tap(table->visibleCells().at(1));
  EXPECT_EQ(nav->topViewController(), track) << "a tap on a step does nothing";
  // Popped without animation; the events that follow let the query screen appear again and fill
  // its list before the first row is read.
  nav->popViewController(false);
  processEvents();
  auto listed = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->textLabel()->text(), "SL2612010035");
  screenshot("acceptance_query_listed");
}

// The times are out of order on purpose: 2026-12-03, 2026-12-01, 2026-12-02. The rows must be
// numbered 1, 2, 3 as they stand in the answer, not sorted, and the missing description of the
// last must read as empty.
TEST_F(AcceptanceQueryTest, ThreeStepsAreNumberedInAnswerOrder) {
  server->override("/hyService/slid/SL1/139", json(R"([{"sj": "2026-12-03", "ms": "已装车"},
      {"sj": "2026-12-01", "ms": "已受理"}, {"sj": "2026-12-02"}])"));
  // An older entry, so that the history shows where the new number goes: in front, giving SL1,
  // SL0.
  RecentQueryList(SlgjController::kHistoryKey).remember("SL0");
  query("SL1", "139");
  auto track = waitForTrack();
  ASSERT_TRUE(track);
  EXPECT_EQ(visibleRows(*track), (std::vector<Row>{{"1", "2026-12-03", "已装车"},
                                                   {"2", "2026-12-01", "已受理"},
                                                   {"3", "2026-12-02", ""}}));
  EXPECT_EQ(history(), (std::vector<std::string>{"SL1", "SL0"}));
}

// Both numbers go out trimmed, each as one path segment: whatever they hold,
// the path after "/hyService/slid/" has exactly the two of them.
struct PathCase {
  // Used as the test's suffix by the name generator below, so it must be unique in the suite and
  // hold letters, digits or underscores.
  const char* name;
  // The text of the two fields before any trimming.
  const char* number;
  const char* mobile;
  // The path as it came over the wire, still percent-encoded.
  const char* rawPath;
  // What the history must hold: the number trimmed, but not encoded.
  const char* recorded;
};
// GoogleTest finds this by the argument's type, so it stays in the same namespace as the struct.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
class AcceptancePathTest : public AcceptanceScreenTest, public ::testing::WithParamInterface<PathCase> {};

// An unknown number still brings an empty list and a push, so waitForTrack() succeeds for made-up
// numbers as well.
TEST_P(AcceptancePathTest, BothNumbersAreSentAsTwoSegments) {
  const PathCase& c = GetParam();
  // Set directly, since one case holds a tab and an ideographic space, which do not come in as key
  // strokes.
  numberField()->setText(c.number);
  mobileField()->setText(c.mobile);
  tap(screen->queryButton.lock());
  ASSERT_TRUE(waitForTrack());
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& received = requests.front();
  // The raw path is compared, because once decoded "SL/26" could not be told from two segments.
  EXPECT_EQ(received.rawPath, c.rawPath);
  // A question mark left unescaped would move the rest of the number into the query: "SL?a=1" has
  // to arrive as "SL%3Fa%3D1" in the path.
  EXPECT_EQ(received.query, "");
  EXPECT_EQ(history(), std::vector<std::string>{c.recorded});
}
// "%41" must go out as "%2541": the percent sign is escaped itself, or the service would read the
// letter A. In the last case ".." is harmless, because the escaped slash makes it the tail of a
// longer segment, and three dots have no special meaning in a path.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptancePathTest,
    ::testing::Values(
        PathCase{"Trimmed", "\t SL2612030108\u3000", " 15808712365 ", "/hyService/slid/SL2612030108/15808712365",
                 "SL2612030108"},
        PathCase{"Slashes", "SL/26", "139/01", "/hyService/slid/SL%2F26/139%2F01", "SL/26"},
        PathCase{"QueryAndFragment", "SL?a=1", "139#2", "/hyService/slid/SL%3Fa%3D1/139%232", "SL?a=1"},
        PathCase{"InnerSpaces", "SL 26", "139 0123", "/hyService/slid/SL%2026/139%200123", "SL 26"},
        PathCase{"Chinese", "受理1", "%41", "/hyService/slid/%E5%8F%97%E7%90%861/%2541", "受理1"},
        PathCase{"Dots", "SL/..", "...", "/hyService/slid/SL%2F../...", "SL/.."}),
    [](const auto& info) { return std::string(info.param.name); });

// A number that is only "." or ".." cannot be sent as a segment of its own
// (the HTTP stack would resolve it into another path): the query ends like a
// transport failure, and nothing else is asked of the service.
class AcceptanceDotNumberTest : public AcceptanceScreenTest,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The number and the mobile number are each tried as the dot segment, and once both.
TEST_P(AcceptanceDotNumberTest, IsNotSentToAnotherPath) {
  query(GetParam().first, GetParam().second);
  // The returned controller is of no interest here; the call just waits until the failure has been
  // handled, so that the checks below do not run too early.
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(history().empty());
  // The console line is the one trace the failure leaves.
  EXPECT_EQ(consoleLines().size(), 1u);
  EXPECT_TRUE(answered());
}
INSTANTIATE_TEST_SUITE_P(Cases, AcceptanceDotNumberTest,
                         ::testing::Values(std::pair{"..", "13987650123"}, std::pair{"SL2612010035", ".."},
                                           std::pair{".", "."}));

// A first failing check is shown alone; nothing is sent and nothing changes.
struct CheckCase {
  // Becomes the test's suffix, as in PathCase.
  const char* name;
  const char* number;
  const char* mobile;
  // The alert's text, which tells which of the two checks failed.
  const char* message;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
class AcceptanceCheckTest : public AcceptanceScreenTest, public ::testing::WithParamInterface<CheckCase> {};

// A failed check stops before the request. It differs from a transport failure, which empties
// Detail.
TEST_P(AcceptanceCheckTest, TheFirstFailureIsShownAndNothingIsSent) {
  const CheckCase& c = GetParam();
  // One old step is put in, so that a handler clearing Detail too early would be seen as a size of
  // 0.
  screen->Detail = {{{"sj", "t"}, {"ms", "kept"}}};
  numberField()->setText(c.number);
  mobileField()->setText(c.mobile);
  tap(screen->queryButton.lock());
  // Gives a request sent by mistake time to reach the server before its list is found empty.
  processEvents(50);
  testsupport::expectValidationAlert(screen->alertView, c.message);
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(answered()) << "no overlay";
  EXPECT_EQ(screen->Detail.size(), 1u);
  // Trimming is for the check alone: a field of blanks must keep those blanks.
  EXPECT_EQ(numberField()->text(), c.number);
  EXPECT_EQ(mobileField()->text(), c.mobile);
}
// BothEmpty fixes the order of the checks: with both fields empty the message names the acceptance
// number. The ideographic space counts as blank too.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptanceCheckTest,
                         ::testing::Values(CheckCase{"BothEmpty", "", "", "请输入受理号码"},
                                           CheckCase{"NumberOfSpaces", " \t\u3000", "13987650123", "请输入受理号码"},
                                           CheckCase{"NoMobile", "SL2612010035", "", "请输入手机号码"},
                                           CheckCase{"MobileOfSpaces", "SL2612010035", "\u3000 ", "请输入手机号码"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen keeps one alert and changes its message, so the second failure must not build the
// alert up further.
TEST_F(AcceptanceQueryTest, TwoFailuresInARowShowTheSameAlertTwice) {
  tap(screen->queryButton.lock());
  EXPECT_EQ(screen->alertView->message(), "请输入受理号码");
  screenshot("acceptance_query_alert");
  // Closes the first alert, so that the second tap on the query button meets the screen as a user
  // would.
  screen->alertView->tapButton(1);
  numberField()->setText("SL2612010035");
  tap(screen->queryButton.lock());
  EXPECT_EQ(screen->alertView->message(), "请输入手机号码");
  // Counted on the same alert object: shown twice, yet still with two buttons. Adding the buttons
  // at each showing would give four.
  EXPECT_EQ(screen->alertView->showCount(), 2);
  EXPECT_EQ(screen->alertView->numberOfButtons(), 2);
}

// An empty list, and an answer that is no list, both show an empty track
// list and record the acceptance number.
class AcceptanceEmptyAnswerTest : public AcceptanceScreenTest, public ::testing::WithParamInterface<const char*> {};

// The answers differ in kind but are all valid JSON, and that is what parts them from a transport
// failure, where nothing is pushed or recorded.
TEST_P(AcceptanceEmptyAnswerTest, PushesAnEmptyListAndRecordsTheNumber) {
  server->override("/hyService/slid/SL9/139", json(GetParam()));
  query("SL9", "139");
  auto track = waitForTrack();
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->List.empty());
  EXPECT_EQ(track->TracktableView->numberOfRowsInSection(0), 0);
  // Looked at on the query screen as well as on the pushed list, since both hold the steps.
  EXPECT_TRUE(screen->Detail.empty());
  EXPECT_EQ(history(), std::vector<std::string>{"SL9"});
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "受理轨迹详细");
}
// The string case carries its own quotes, so the body is the JSON text "SL9" and not a bare word,
// which would fail to parse.
INSTANTIATE_TEST_SUITE_P(Shapes, AcceptanceEmptyAnswerTest,
                         ::testing::Values("[]", R"({"sj": "2026-12-01", "ms": "已受理"})", "{}", "\"SL9\"", "0",
                                           "null"));

// The success comes first so that there is something to lose: two steps in Detail and one number
// in the history.
TEST_F(AcceptanceQueryTest, ATransportFailureAfterASuccessPushesNothingAndLeavesDetailEmpty) {
  query("SL2612030108", "15808712365");
  ASSERT_TRUE(waitForTrack());
  // The starting point for the later check; an empty Detail proves nothing unless it was filled
  // before.
  ASSERT_EQ(screen->Detail.size(), 2u);
  screenshot("acceptance_track_second_sample");
  nav->popViewController(false);
  processEvents();
  // Taken as a baseline, so that the check below counts only what the failed query writes.
  const std::size_t lines = consoleLines().size();

  // Nothing answers on this port, so the connection is refused. The fields still hold both
  // numbers, and the tap repeats the same query.
  base::Settings::shared().set(base::Settings::kFreightServiceJsonPort, "1");
  tap(screen->queryButton.lock());
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_EQ(nav->topViewController(), screen) << "nothing pushed";
  // The steps of the earlier query must not outlive a failed one.
  EXPECT_TRUE(screen->Detail.empty());
  EXPECT_EQ(history(), std::vector<std::string>{"SL2612030108"});
  EXPECT_EQ(consoleLines().size(), lines + 1);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  EXPECT_TRUE(answered());
}

TEST_F(AcceptanceQueryTest, AnAnswerThatIsNoJsonIsATransportFailure) {
  server->override("/hyService/slid/SL1/139", json("<html>502</html>"));
  query("SL1", "139");
  waitForAnswer<ui::ViewController>(screen);
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(consoleLines().size(), 1u);
}

// Two queries, one known and one unknown, are made with the same mobile number, so that both kinds
// of answer have had their chance to store it.
TEST_F(AcceptanceQueryTest, TheMobileNumberIsNeverStored) {
  query("SL2612010035", "13987650123");
  ASSERT_TRUE(waitForTrack());
  nav->popViewController(false);
  processEvents();
  query("SL0000000000", "13987650123");  // unknown: "[]"
  ASSERT_TRUE(waitForTrack());
  EXPECT_EQ(history(), (std::vector<std::string>{"SL0000000000", "SL2612010035"}));
  // The stored file is read as plain text, so the mobile number would be found under whatever key
  // it was written.
  std::ifstream file(base::UserDefaults::standard().filePath());
  // The extra parentheses around the first argument keep this from being read as the declaration
  // of a function.
  const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The control for the next check: it proves that the file was written and read, as an empty text
  // would not hold the mobile number either.
  EXPECT_NE(stored.find("SL2612010035"), std::string::npos);
  EXPECT_EQ(stored.find("13987650123"), std::string::npos) << stored;
}

// Choosing from the list only fills in the number; the query still waits for the button.
TEST_F(AcceptanceQueryTest, AListedNumberFillsOnlyTheNumberField) {
  RecentQueryList(SlgjController::kHistoryKey).remember("SL2612010035");
  mobileField()->setText("15808712365");
  // Called by hand, because the screen has been in view since SetUp and the entry was remembered
  // behind its back. The list is then filled from the history anew.
  screen->viewWillAppear(false);
  processEvents();
  auto row = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  tap(row);
  EXPECT_EQ(numberField()->text(), "SL2612010035");
  EXPECT_EQ(mobileField()->text(), "15808712365");
  // Time for a stray request to arrive before the server's list is checked.
  processEvents(50);
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(answered());
}

TEST_F(AcceptanceQueryTest, ATouchOnTheBackgroundClosesTheKeyboard) {
  type(mobileField(), "139");
  // Without the focus in place first, the checks after the tap would pass for nothing.
  ASSERT_TRUE(mobileField()->isFirstResponder());
  // The point must lie on the bare background: a control under it would take the touch itself.
  tapAt(screen->view(), {187, 400});
  EXPECT_FALSE(numberField()->isFirstResponder());
  EXPECT_FALSE(mobileField()->isFirstResponder());
}

}  // namespace
