// The location queries end to end against the stand-in's portal with its
// real session: the requests, the answer handlers, the result pages, the
// history and the new code image after every answer.
#include "location_screen_fixture.h"
#include "platform/base/settings.h"

namespace {

using LocationQueryTest = LocationScreenTest;

// Expected texts are compared character for character, including the line breaks, which are a line
// feed followed by a carriage return.
const char* kChuxiongSentence =
    "您查询的货物在：昆明局楚雄站（云南省楚雄州）\n\r距终点站大理站还有约168公里\n\r报告时间为：2026-12-18 14:20:00";
const char* kKunmingBoxSentence =
    "您查询的集装箱当前最新状态：重箱在途（X8321次）\n\r报告站：昆明东\n\r报告时间：2026-12-18 16:45:00";

// Follows one car query from the typed fields to the request, the pushed page, the history and the
// renewed image, then back to the query screen.
TEST_F(LocationQueryTest, ACarAtAStationThroughThePortalsSession) {
  const auto image = codeImage();
  // Read before the search, because the answer triggers a new image and shownCode() would then
  // return the code of that one.
  const std::string code = shownCode();
  // The blank and the tab around the number are trimmed for the request and the history, while the
  // field keeps them, as the last line of the test checks.
  numberField()->setText(" 4852173\t");
  type(codeField(), code);
  tap(screen->SearchButton.lock());
  auto page = waitForAnswer<ChResultViewController>();
  ASSERT_TRUE(page);

  auto sent = onlyQueryTo(kCarPath);
  // The whole list is compared, so an additional or missing parameter fails; hph is sent along
  // with an empty value.
  EXPECT_EQ(sent.queryParams, (standin::HeaderList{{"QUERY_CAPTCA", code}, {"carNo", "4852173"}, {"hph", ""}}));
  EXPECT_EQ(sent.cookies.count(standin::kPortalSessionCookie), 1u) << "the query carries the portal's cookie";
  EXPECT_EQ(textOf(page), kChuxiongSentence);
  EXPECT_EQ(screen->str, kChuxiongSentence);
  EXPECT_EQ(history(), std::vector<std::string>{"4852173"});

  // The page: white, titled, its label raised by 80 points over the page.
  EXPECT_EQ(page->navigationItem().title(), "追踪详情");
  EXPECT_EQ(page->view()->backgroundColor(), ui::Color::white());
  const ui::Rect bounds = page->view()->bounds();
  // The label keeps a margin of 10 points on both sides: a page 375 points wide would give it a
  // width of 355.
  EXPECT_EQ(page->resultLabel->frame(), ui::Rect(10, -80, bounds.width() - 20, bounds.height()));
  EXPECT_EQ(page->resultLabel->numberOfLines(), 0);
  EXPECT_EQ(page->resultLabel->font().pointSize, 16);
  EXPECT_EQ(nav->navigationBar()->backButton()->currentTitle(), "\u2039") << "the back item set when the screen loaded";

  // A new image for the next try, served to the same session.
  ASSERT_TRUE(waitForImageOtherThan(image));
  auto fetches = requestsTo(kCaptchaPath);
  ASSERT_EQ(fetches.size(), 2u);
  // The same cookie value on both requests shows that the image and the query share one session;
  // at() throws if either request came without the cookie.
  EXPECT_EQ(fetches[1].cookies.at(standin::kPortalSessionCookie), sent.cookies.at(standin::kPortalSessionCookie));
  // The code the portal expects from this session has to be the one on the new image, or the next
  // try would be refused.
  EXPECT_EQ(server->currentPortalCode(sent.cookies.at(standin::kPortalSessionCookie)), shownCode());
  screenshot("location_car_result");

  // Going back lets the query screen appear again, and the table then shows the number recorded by
  // this query.
  nav->popViewController(false);
  processEvents();
  EXPECT_EQ(screen->hirstyTableView->cellForRowAtIndexPath({0, 0})->textLabel()->text(), "4852173");
  EXPECT_EQ(numberField()->text(), " 4852173\t") << "the typed values stay";
}

// The other form of the car sentence: the goods have passed the station (已过) instead of being at
// it (在).
TEST_F(LocationQueryTest, APassedCar) {
  query("1579402");
  auto page = waitForAnswer<ChResultViewController>();
  EXPECT_EQ(textOf(page),
            "您查询的货物已过昆明局曲靖站（云南省曲靖市）\n\r距终点站蒙自站还有约392公里\n\r报告时间为：2026-12-18 09:05:00");
}

TEST_F(LocationQueryTest, AContainerIsSentInTwoPartsAndRecordedWhole) {
  // An older entry is placed in the history first, so the check below also proves that the new
  // number goes in front of it.
  RecentQueryList(CxhcxController::kHistoryKey).remember("4852173");
  chooseContainerKind();
  const std::string code = shownCode();
  query("VKRU1234565", code);
  auto page = waitForAnswer<XhResultViewController>();
  ASSERT_TRUE(page);
  auto sent = onlyQueryTo(kBoxPath);
  EXPECT_EQ(sent.queryParams, (standin::HeaderList{{"QUERY_CAPTCA", code}, {"xh", "1234565"}, {"xz", "VKRU"}}));
  EXPECT_EQ(textOf(page), kKunmingBoxSentence);
  EXPECT_EQ(page->navigationItem().title(), "追踪详情");
  EXPECT_EQ(history(), (std::vector<std::string>{"VKRU1234565", "4852173"}));
  screenshot("location_container_result");
}

// A container number and the two parts it should be sent as: xz for the first four characters, xh
// for the rest.
struct SplitCase {
  const char* name;
  const char* number;
  const char* xz;
  const char* xh;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
class ContainerSplitTest : public LocationScreenTest, public ::testing::WithParamInterface<SplitCase> {};

// Every split is answered, the short numbers included: the overlay goes and a
// page is shown.
TEST_P(ContainerSplitTest, IsAfterTheFourthCharacterAsSeen) {
  const SplitCase& c = GetParam();
  chooseContainerKind();
  query(c.number);
  auto page = waitForAnswer<XhResultViewController>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  auto sent = onlyQueryTo(kBoxPath);
  EXPECT_EQ(standin::findValue(sent.queryParams, "xz"), c.xz);
  EXPECT_EQ(standin::findValue(sent.queryParams, "xh"), c.xh);
  EXPECT_EQ(textOf(page), "暂无您查询集装箱的最新状态") << "the stand-in knows none of these";
  // A container number is recorded when its answer holds a record, so these unknown ones leave the
  // history empty.
  EXPECT_TRUE(history().empty());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ContainerSplitTest,
    ::testing::Values(SplitCase{"CombiningMarkCountsOnce", "VE\u0301RU12", "VE\u0301RU", "12"},
                      SplitCase{"TwoMarksOnOneLetter", "A\u0308\u0301BCD9", "A\u0308\u0301BCD", "9"},
                      SplitCase{"ChineseCharacters", "中铁集装0001", "中铁集装", "0001"},
                      SplitCase{"ExactlyFour", "VKRU", "VKRU", ""},
                      SplitCase{"ThreeGoWhole", "VKR", "VKR", ""},
                      SplitCase{"OneGoesWhole", "V", "V", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationQueryTest, AWrongCodeShowsThePortalsMessageAndANewImageFollows) {
  const auto image = codeImage();
  // A refused code arrives as an ordinary answer: its message is shown on a result page, not in an
  // alert, and the number is not recorded.
  query("4852173", "????");
  auto page = waitForAnswer<ChResultViewController>();
  EXPECT_EQ(textOf(page), "验证码输入错误，请重新输入！");
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(screen->str, "");
  EXPECT_TRUE(waitForImageOtherThan(image));
  // One fetch from loading the screen and one after the answer.
  EXPECT_EQ(captchaFetches(), 2u);

  // The new image allows the next try.
  nav->popViewController(false);
  processEvents();
  chooseContainerKind();
  query("VKRU1234565", "????");
  EXPECT_EQ(textOf(waitForAnswer<XhResultViewController>()), "验证码输入错误，请重新输入！");
  EXPECT_TRUE(history().empty());
}

// A car answer "true" without a record shows an empty page, never the
// sentence of another number, and records the number; `str` keeps the last
// sentence built on the screen.
TEST_F(LocationQueryTest, ACarWithoutARecordShowsAnEmptyPageWhateverCameBefore) {
  // One round: query, check the page, wait for the new image, go back. Waiting matters because
  // query() types the code issued last, which must belong to the current image when the next round
  // starts. An ASSERT in here leaves the lambda, not the test, so later rounds still run; the
  // trace names the number of the round that failed.
  const auto queryAndGoBack = [&](const std::string& number, const std::string& shown,
                                   const char* screenshotName = nullptr) {
    SCOPED_TRACE(number);
    const auto image = codeImage();
    query(number);
    // The base page type is used because the rounds cover both kinds, each of which pushes its own
    // subclass.
    EXPECT_EQ(textOf(waitForAnswer<LocationResultPage>()), shown);
    ASSERT_TRUE(waitForImageOtherThan(image));
    if (screenshotName) screenshot(screenshotName);
    nav->popViewController(false);
    processEvents();
  };
  // The first query of the screen.
  server->override(kCarPath, json(R"({"success": "true"})"));
  queryAndGoBack("4852173", "");
  EXPECT_EQ(screen->str, "");
  // Dropping the override brings back the portal's own records for the next rounds.
  server->clearOverrides();

  // After a car sentence: the portal knows 4852173 but not 9999999.
  queryAndGoBack("4852173", kChuxiongSentence);
  queryAndGoBack("9999999", "", "location_car_without_record");
  // The page came out empty while str still held the previous sentence, so the page text is not
  // taken from what str was left with.
  EXPECT_EQ(screen->str, kChuxiongSentence);

  // After a container sentence.
  chooseContainerKind();
  queryAndGoBack("VKRU1234565", kKunmingBoxSentence);
  chooseCarKind();
  server->override(kCarPath, json(R"({"success": "true", "object": []})"));
  queryAndGoBack("1579402", "");
  EXPECT_EQ(screen->str, kKunmingBoxSentence);
  // Newest first, and the two car numbers answered without a record, 1579402 and 9999999, are in
  // the list as well.
  EXPECT_EQ(history(), (std::vector<std::string>{"1579402", "VKRU1234565", "9999999", "4852173"}));
}

// Answers the portal stand-in does not give by itself: what each handler
// shows and records. Only the first record is read.
struct AnswerCase {
  const char* name;
  bool container;
  const char* body;
  // An empty string is a different expectation from null: a page is pushed, but its label has no
  // text.
  const char* page;  // null: no page
  bool alert;
  bool recorded;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
class LocationAnswerTest : public LocationScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LocationAnswerTest, ShowsAndRecords) {
  const AnswerCase& c = GetParam();
  if (c.container) chooseContainerKind();
  // The override has to sit on the path of the chosen kind, or the portal's own answer would be
  // used.
  server->override(c.container ? kBoxPath : kCarPath, json(c.body));
  const auto image = codeImage();
  // One number serves both kinds: the car query accepts it too, and the override decides the
  // answer whatever number is sent.
  query("VKRU7702138");
  auto page = waitForAnswer<LocationResultPage>();
  if (c.page) {
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf(page), c.page);
    // The wait above accepts either page through the base type, so the cast checks that the kind
    // pushed its own subclass.
    EXPECT_TRUE(c.container ? bool(std::dynamic_pointer_cast<XhResultViewController>(page))
                            : bool(std::dynamic_pointer_cast<ChResultViewController>(page)));
  } else {
    EXPECT_FALSE(page);
  }
  EXPECT_EQ(ui::AlertView::visibleAlerts().size(), c.alert ? 1u : 0u);
  if (c.alert) {
    EXPECT_EQ(screen->alertView->message(), "出现未知错误！");
  }
  EXPECT_EQ(history(), c.recorded ? std::vector<std::string>{"VKRU7702138"} : std::vector<std::string>{});
  EXPECT_TRUE(waitForImageOtherThan(image)) << "a new image after every answer";
  EXPECT_EQ(captchaFetches(), 2u);
}

// A fragment that lacks its opening brace, which withRecords() supplies. The first record carries
// the fields of both the car and the container sentence, so the same body serves both kinds. Its
// repeated eventStation has the same value twice, so it does not matter which one a parser keeps.
// The second record has texts of its own that would show up if the wrong record were read.
const char* kTwoRecords = R"("object": [{"xt": "空箱待用", "eventStation": "大理", "eventDate": "t1",
    "arrDepId": "D", "eventAdm": "昆明局", "eventStation": "大理", "destStation": "大理", "dzlc": 0},
    {"xt": "第二条", "eventStation": "第二站", "eventDate": "t2"}])";
// A head that is not empty must end with a comma, as in {"success": true, "object": [...]}.
std::string withRecords(const std::string& head) { return "{" + head + kTwoRecords + "}"; }
// These are named constants because AnswerCase stores bare pointers from c_str(); the buffer of a
// temporary string would be gone before the tests run.
const std::string kNoSuccessWithRecord = withRecords("");
const std::string kBooleanTrue = withRecords(R"("success": true, )");
const std::string kCapitalTrue = withRecords(R"("success": "True", )");

// The car handler goes by success: true, as text or boolean, gives a page and a history entry even
// without a record; false gives the message; a missing value, "True" or "true " raises the alert.
// The container handler shows the message for false and otherwise goes by the record: with one it
// builds the sentence and records the number even if success is missing, without one it shows the
// text for no status.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationAnswerTest,
    ::testing::Values(
        AnswerCase{"CarWithoutSuccess", false, kNoSuccessWithRecord.c_str(), nullptr, true, false},
        AnswerCase{"CarCapitalTrue", false, kCapitalTrue.c_str(), nullptr, true, false},
        AnswerCase{"CarTrueWithSpace", false, R"({"success": "true ", "object": []})", nullptr, true, false},
        AnswerCase{"CarArrayBody", false, "[]", nullptr, true, false},
        AnswerCase{"CarBooleanTrue", false, kBooleanTrue.c_str(),
                   "您查询的货物已过昆明局大理站（）\n\r距终点站大理站还有约0公里\n\r报告时间为：t1", false, true},
        AnswerCase{"CarBooleanFalse", false, R"({"success": false, "message": "车号不存在"})", "车号不存在", false,
                   false},
        AnswerCase{"CarFalseWithoutMessage", false, R"({"success": "false"})", "", false, false},
        AnswerCase{"CarObjectNotAnArray", false, R"({"success": "true", "object": {"arrDepId": "D"}})", "", false,
                   true},
        AnswerCase{"BoxWithoutSuccessButARecord", true, kNoSuccessWithRecord.c_str(),
                   "您查询的集装箱当前最新状态：空箱待用\n\r报告站：大理\n\r报告时间：t1", false, true},
        AnswerCase{"BoxCapitalTrueWithoutRecord", true, R"({"success": "True"})", "暂无您查询集装箱的最新状态", false,
                   false},
        AnswerCase{"BoxTrueEmptyObject", true, R"({"success": "true", "object": []})", "暂无您查询集装箱的最新状态",
                   false, false},
        AnswerCase{"BoxObjectNotAnArray", true, R"({"success": "true", "object": {"xt": "x"}})",
                   "暂无您查询集装箱的最新状态", false, false},
        AnswerCase{"BoxArrayBody", true, "[1]", "暂无您查询集装箱的最新状态", false, false},
        AnswerCase{"BoxFalse", true, R"({"success": "false", "message": "箱号不存在"})", "箱号不存在", false, false},
        AnswerCase{"BoxBooleanFalse", true, R"({"success": false, "message": "箱号不存在"})", "箱号不存在", false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// A transport failure, or an answer that is no JSON: a console line and a
// new image; nothing shown, nothing recorded.
struct FailureCase {
  const char* name;
  bool container;
  // Status, headers, body and, in the timeout cases, a delay before the answer.
  standin::Response answer;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
class LocationFailureTest : public LocationScreenTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LocationFailureTest, OnlyRenewsTheImage) {
  const FailureCase& c = GetParam();
  // Half a second is well below the 3000 ms delay of the timeout cases, so the client gives up
  // first and the test stays short.
  base::Settings::shared().set(base::Settings::kHttpTimeoutSeconds, "0.5");
  if (c.container) chooseContainerKind();
  server->override(c.container ? kBoxPath : kCarPath, c.answer);
  const auto image = codeImage();
  // Loading the screen may already have written to the console, so the lines are counted from here
  // and exactly one more is expected.
  const std::size_t linesBefore = consoleLines().size();
  query("VKRU7702138");
  EXPECT_FALSE(waitForAnswer<LocationResultPage>());
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(screen->str, "");
  EXPECT_EQ(consoleLines().size(), linesBefore + 1);
  EXPECT_TRUE(waitForImageOtherThan(image));
  EXPECT_EQ(captchaFetches(), 2u);
}
// The timeout cases carry "{}", which is valid JSON and would lead to an alert or a page if it
// arrived in time, so the delay alone makes them fail. The truncated body breaks off inside its
// array and comes with status 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationFailureTest,
    ::testing::Values(
        FailureCase{"CarTimedOut", false, {200, {}, "{}", std::chrono::milliseconds(3000)}},
        FailureCase{"CarHtml", false, {200, {{"Content-Type", "text/html"}}, "<html>维护中</html>"}},
        FailureCase{"BoxTimedOut", true, {200, {}, "{}", std::chrono::milliseconds(3000)}},
        FailureCase{"BoxTruncatedJson", true, {500, {}, R"({"success": "true", "object": [)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
