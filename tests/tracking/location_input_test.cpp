// The location query screen before any query: its scene, the kind switch, the
// checks with their alerts and the list of recent numbers.
#include "location_screen_fixture.h"

namespace {

using LocationInputTest = LocationScreenTest;

// The fixture's SetUp has already waited for the first code image, so these checks see a screen
// that has finished loading and a server that has answered one request.
TEST_F(LocationInputTest, TheSceneStartsOnTheCarKindWithThePortalsImage) {
  EXPECT_TRUE(ui::Storyboard::named("Two")->unconnectedOutlets("cxhcx").empty());
  auto kind = screen->queryType.lock();
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->titleForSegment(0), "车号");
  EXPECT_EQ(kind->titleForSegment(1), "箱号");
  EXPECT_EQ(kind->selectedSegmentIndex(), 0);
  EXPECT_EQ(screen->flag, 0);
  EXPECT_EQ(screen->str, "");
  EXPECT_EQ(numberField()->placeholder(), "请输入车号");
  EXPECT_EQ(codeField()->placeholder(), "请输入验证码");
  EXPECT_EQ(screen->SearchButton.lock()->currentTitle(), "查询");
  EXPECT_EQ(screen->yzmImg.lock()->accessibilityLabel(), "验证码图片");
  EXPECT_TRUE(screen->yzmImg.lock()->isUserInteractionEnabled());
  EXPECT_EQ(screen->alertView->title(), "警告");
  ASSERT_TRUE(screen->navigationItem().backBarButtonItem()) << "set once when the view loads";
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");

  // One fetch of the fixed address, through the session the portal opened.
  auto fetches = requestsTo(kCaptchaPath);
  // A hard assertion, because the next line indexes the first entry and would read past the end of
  // an empty list.
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_EQ(fetches[0].query, "update=0.5214564455673099");
  EXPECT_EQ(codeImage()->size(), (ui::Size{120, 40})) << "the portal's JPEG";
  EXPECT_EQ(shownCode().size(), 4u);
  type(numberField(), "4852173");
  type(codeField(), shownCode());
  screenshot("location_query");
}

TEST_F(LocationInputTest, TheKindSwitchEmptiesOnlyTheNumberAndSetsThePlaceholder) {
  numberField()->setText("4852173");
  codeField()->setText("AB12");
  // The image pointer is kept so that a later comparison shows whether the view still holds the
  // same image object.
  const auto image = codeImage();
  chooseContainerKind();
  EXPECT_EQ(screen->flag, 1);
  EXPECT_EQ(numberField()->text(), "");
  EXPECT_EQ(numberField()->placeholder(), "请输入箱号");
  EXPECT_EQ(codeField()->text(), "AB12");
  EXPECT_EQ(codeImage(), image);
  // The field is filled again so that the switch back has something to empty; otherwise the check
  // below would pass on the text left empty by the first switch.
  numberField()->setText("VKRU1234565");
  chooseCarKind();
  EXPECT_EQ(screen->flag, 0);
  EXPECT_EQ(numberField()->text(), "");
  EXPECT_EQ(numberField()->placeholder(), "请输入车号");
  EXPECT_EQ(captchaFetches(), 1u) << "no new image for a kind change";
}

// One refused search: the kind, the two field values and the alert text expected for them.
struct CheckCase {
  const char* name;
  bool containerKind;
  const char* number;
  const char* code;
  const char* message;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
class LocationCheckTest : public LocationScreenTest, public ::testing::WithParamInterface<CheckCase> {};

// The number is checked before the code: with both fields empty the alert asks for the number, and
// the message about the code appears once a number is present.
TEST_P(LocationCheckTest, TheFirstFailureIsShownAndNothingIsSent) {
  const CheckCase& c = GetParam();
  // The kind comes first because switching it empties the number field; done later, it would wipe
  // the case's number.
  if (c.containerKind) chooseContainerKind();
  numberField()->setText(c.number);
  codeField()->setText(c.code);
  const auto image = codeImage();
  tap(screen->SearchButton.lock());
  // The event loop runs on for a while so that a request or overlay started by mistake has time to
  // appear before the checks that there is none.
  processEvents(50);
  testsupport::expectValidationAlert(screen->alertView, c.message);
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  // The count covers requests on every path, so a query and a second image fetch would both be
  // caught here.
  EXPECT_EQ(server->requests().size(), 1u) << "only the first image fetch";
  EXPECT_EQ(codeImage(), image);
  EXPECT_EQ(numberField()->text(), c.number) << "the typed values stay";
  EXPECT_EQ(codeField()->text(), c.code);
}
// Spaces, tabs and the ideographic space U+3000 count as empty in both fields. The name becomes
// part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationCheckTest,
    ::testing::Values(CheckCase{"NoCarNoCode", false, "", "", "请输入车号"},
                      CheckCase{"NoContainerNoCode", true, "", "", "请输入箱号"},
                      CheckCase{"CarOfSpaces", false, " \t\u3000 ", "AB12", "请输入车号"},
                      CheckCase{"NoCode", false, "4852173", "", "请输入验证码"},
                      CheckCase{"CodeOfSpaces", true, "VKRU1234565", "\u3000 \t", "请输入验证码"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationInputTest, AHistoryRowFillsOnlyTheNumberField) {
  RecentQueryList(CxhcxController::kHistoryKey).remember("4852173");
  RecentQueryList(CxhcxController::kHistoryKey).remember("VKRU1234565");
  chooseContainerKind();
  codeField()->setText("AB12");
  // The numbers were remembered after the screen had loaded, so its appearance is triggered by
  // hand to bring them into the table.
  screen->viewWillAppear(false);
  processEvents();
  auto table = screen->hirstyTableView;
  ASSERT_EQ(table->numberOfRowsInSection(0), 2);
  // The newest number comes first: row 0 holds VKRU1234565 and row 1 the car number remembered
  // before it.
  auto row = table->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->textLabel()->text(), "4852173");
  const auto image = codeImage();
  tap(row);
  processEvents(50);
  EXPECT_EQ(numberField()->text(), "4852173") << "a car number, while the kind stays container";
  EXPECT_EQ(screen->flag, 1);
  EXPECT_EQ(screen->queryType.lock()->selectedSegmentIndex(), 1);
  EXPECT_EQ(codeField()->text(), "AB12");
  EXPECT_EQ(codeImage(), image);
  EXPECT_EQ(server->requests().size(), 1u) << "no query starts";
}

TEST_F(LocationInputTest, ATouchOnTheBackgroundClosesTheKeyboard) {
  type(numberField(), "4852173");
  // Without this the test could pass on a field that had no focus to lose.
  ASSERT_TRUE(numberField()->isFirstResponder());
  tapAt(screen->view(), {187, 120});  // between the kind control and the fields
  processEvents();
  EXPECT_FALSE(numberField()->isFirstResponder());
  EXPECT_FALSE(codeField()->isFirstResponder());
}

}  // namespace
