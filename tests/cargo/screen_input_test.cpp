// The cargo query screen before any request: its scene, the checks of the
// input with their alerts, the kind switch, the code picture and the list of
// recent numbers.
#include "cargo/detail_table_view_cell.h"
#include "cargo/hwcx_detail_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/nib.h"
#include "screen_fixture.h"

namespace {

using CargoQueryInputTest = CargoScreenTest;

// An outlet left unwired would otherwise show only as a null pointer once something uses it.
TEST_F(CargoQueryInputTest, EveryOutletOfTheScenesAndNibsIsConnected) {
  auto board = ui::Storyboard::named("One");
  EXPECT_TRUE(board->unconnectedOutlets("ydcx").empty());
  EXPECT_TRUE(board->unconnectedOutlets("hwcxDetail").empty());
  for (const char* nib : {"DetailTableViewCell", "SJDetailTableViewCell"}) {
    EXPECT_EQ(ui::Nib::named(nib)->className(), nib);
    EXPECT_TRUE(ui::Nib::named(nib)->unconnectedOutlets().empty()) << nib;
  }
}

TEST_F(CargoQueryInputTest, TheScreenStartsWithTheWaybillKindAndAFreshCode) {
  auto kind = screen->queryType.lock();
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->titleForSegment(0), "运单号");
  EXPECT_EQ(kind->titleForSegment(1), "需求单号");
  EXPECT_EQ(kind->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->flag, 0);
  EXPECT_EQ(screen->ydhLabel.lock()->text(), "运单号码");
  EXPECT_EQ(numberField()->placeholder(), "请输入运单号");
  EXPECT_EQ(codeField()->placeholder(), "请输入验证码");
  EXPECT_EQ(screen->searchButton.lock()->currentTitle(), "查询");
  EXPECT_EQ(screen->yzm.changeString().size(), 4u);
  EXPECT_EQ(codeImage()->size(), ui::Image::named("code_placeholder")->size()) << "the code takes the size of the initial picture";
  EXPECT_TRUE(screen->yzmImg.lock()->isUserInteractionEnabled());
  EXPECT_GE(screen->queryType.lock()->frame().y(), 64) << "below the bars";
  EXPECT_EQ(screen->alertView->title(), "警告");
}

struct CheckCase {
  const char* name;
  bool demandKind;
  const char* number;
  const char* code;  // "@" stands for the code shown
  const char* message;
  // Whether the failure draws a new code; in the cases below only a wrong code does, while a
  // missing one keeps the picture.
  bool newCode;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
class CargoQueryCheckTest : public CargoScreenTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CargoQueryCheckTest, TheFirstFailureIsShownAndNothingIsSent) {
  const CheckCase& c = GetParam();
  if (c.demandKind) chooseDemandKind();
  numberField()->setText(c.number);
  // The code shown is not known when the cases are written, so "@" is replaced by it here. That
  // lets a case pass the code check and fail on the number alone.
  codeField()->setText(std::string(c.code) == "@" ? screen->yzm.changeString() : c.code);
  // Taken after the kind is chosen and just before the tap, so a difference can only come from the
  // search.
  const auto codeBefore = codeImage();
  const std::string typedCode = codeField()->text();
  tap(screen->searchButton.lock());
  // Runs the event loop for a while, so that a request sent by mistake would have reached the
  // server before its list is checked.
  processEvents(50);
  testsupport::expectValidationAlert(screen->alertView, c.message);
  // Compares two bools, so a new code where the old one must stay fails as well.
  EXPECT_EQ(codeImage() != codeBefore, c.newCode);
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_EQ(numberField()->text(), c.number) << "the typed values stay";
  EXPECT_EQ(codeField()->text(), typedCode);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, CargoQueryCheckTest,
    ::testing::Values(CheckCase{"NoWaybillNoCode", false, "", "", "请输入运单号", false},
                      CheckCase{"NoDemandNoCode", true, "", "", "请输入需求单号", false},
                      CheckCase{"OnlySpaces", false, " \t\u3000 ", "@", "请输入运单号", false},
                      CheckCase{"NoCode", false, "3301880011", "", "请输入验证码", false},
                      CheckCase{"CodeOfSpaces", true, "XQ2611280017", "\u3000 ", "请输入验证码", false},
                      CheckCase{"WrongCode", false, "3301880011", "12345", "请输入正确的验证码", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CargoQueryInputTest, TwoFailuresInARowShowTheSameAlertTwice) {
  tap(screen->searchButton.lock());
  screenshot("cargo_query_alert");
  // Closes the first alert, so that the second failure has to show it again; both use the same
  // alert object, hence the count of 2.
  screen->alertView->tapButton(1);
  numberField()->setText("3301880011");
  tap(screen->searchButton.lock());
  EXPECT_EQ(screen->alertView->message(), "请输入验证码");
  EXPECT_EQ(screen->alertView->showCount(), 2);
  EXPECT_EQ(screen->alertView->numberOfButtons(), 2);
}

TEST_F(CargoQueryInputTest, SwitchingTheKindClearsBothFieldsAndKeepsTheCode) {
  // Stored first to show that switching the kind leaves the list of recent numbers alone.
  RecentQueryList(HwcxController::kHistoryKey).remember("A1");
  numberField()->setText("3301880011");
  codeField()->setText("1234");
  const auto codeBefore = codeImage();
  chooseDemandKind();
  EXPECT_EQ(screen->flag, 1);
  EXPECT_EQ(numberField()->text(), "");
  EXPECT_EQ(codeField()->text(), "");
  EXPECT_EQ(screen->ydhLabel.lock()->text(), "需求单号");
  EXPECT_EQ(numberField()->placeholder(), "请输入需求单号");
  EXPECT_EQ(codeImage(), codeBefore);
  EXPECT_EQ(history(), std::vector<std::string>{"A1"});

  // The way back is tried too: it clears the number again and restores the waybill texts.
  numberField()->setText("XQ1");
  screen->queryType.lock()->tapSegment(0);
  EXPECT_EQ(screen->flag, 0);
  EXPECT_EQ(numberField()->text(), "");
  EXPECT_EQ(screen->ydhLabel.lock()->text(), "运单号码");
  EXPECT_EQ(numberField()->placeholder(), "请输入运单号");
}

TEST_F(CargoQueryInputTest, ATapOnTheCodePictureDrawsANewCode) {
  const auto before = codeImage();
  tap(screen->yzmImg.lock());
  EXPECT_NE(codeImage(), before);
  // The redrawn picture still has the placeholder's size, so repeated taps do not make it grow or
  // shrink.
  EXPECT_EQ(codeImage()->size(), ui::Image::named("code_placeholder")->size());
}

TEST_F(CargoQueryInputTest, AListedNumberFillsOnlyTheNumberField) {
  RecentQueryList(HwcxController::kHistoryKey).remember("3301880011");
  chooseDemandKind();
  codeField()->setText("99");
  // The number was remembered after SetUp had shown the screen, so the screen is told to appear
  // again for its list to pick it up.
  screen->viewWillAppear(false);
  processEvents();
  auto row = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  tap(row);
  EXPECT_EQ(numberField()->text(), "3301880011");
  EXPECT_EQ(codeField()->text(), "99");
  EXPECT_EQ(screen->flag, 1) << "the kind stays";
  EXPECT_EQ(screen->ydhLabel.lock()->text(), "需求单号");
  // Filling the field must not start a query; the wait gives a wrong request time to arrive.
  processEvents(50);
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(CargoQueryInputTest, ATouchOnTheBackgroundClosesTheKeyboard) {
  type(numberField(), "33");
  ASSERT_TRUE(numberField()->isFirstResponder());
  // The point has to lie on bare background, as a control placed there would take the touch
  // itself.
  tapAt(screen->view(), {187, 120});
  EXPECT_FALSE(numberField()->isFirstResponder());
  EXPECT_FALSE(codeField()->isFirstResponder());
}

// The handler outlives a screen the user has left: it still records the
// number, and pushes nothing.
TEST_F(CargoQueryInputTest, AnAnswerAfterTheUserLeftRecordsButPushesNothing) {
  // The 300 ms delay leaves time to pop the screen while the request is running. A body of "{}"
  // would normally open the detail screen, so the missing push comes from the user having left and
  // not from the answer.
  server->override("/hyService/ydh/3301880011",
                   {200, {{"Content-Type", "application/json"}}, "{}", std::chrono::milliseconds(300)});
  auto root = std::make_shared<ui::ViewController>();
  // Puts a root below the query screen, so there is something to go back to.
  nav->setViewControllers({root, screen}, false);
  processEvents();
  query("3301880011");
  nav->popViewController(false);
  processEvents();
  // The overlay goes away when the answer is handled, which makes it the sign to wait for. The
  // extra round of events after it lets a wrong push take effect before the stack is checked.
  ASSERT_TRUE(waitUntil([] { return ProgressOverlay::visibleOverlays().empty(); }));
  processEvents();
  EXPECT_EQ(nav->topViewController(), root);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(history(), std::vector<std::string>{"3301880011"});
}

}  // namespace
