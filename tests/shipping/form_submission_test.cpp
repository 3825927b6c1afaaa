// The shipping request end to end: the POST with its six fields, the XML
// answer and the acceptance number on the form, against the stand-in.
#include "form_fixture.h"
#include "platform/net/http_client.h"
#include "support/hostile_xml.h"
#include "tracking/slgj_controller.h"
#include "tracking/track_detail_view_controller.h"

namespace {

using ShippingSubmissionTest = ShippingFormTest;

// A missing field comes back as "<absent>", so a failed comparison tells a field that was not sent
// from one sent empty.
std::string field(const standin::ReceivedRequest& request, const std::string& name) {
  return standin::findValue(request.formFields, name).value_or("<absent>");
}

TEST_F(ShippingSubmissionTest, FromTheHomeGridAShipperFilesARequestAndReadsTheNumber) {
  ASSERT_TRUE(openFormFromHome());
  auto form = screen;

  type(form->nameText.lock(), "张先生");
  type(form->sjhText.lock(), "13912345678");
  type(form->hwText.lock(), "袋装化肥");
  type(form->fhdText.lock(), "曲靖市沾益区");
  type(form->shdText.lock(), "蒙自市");
  type(form->yzmText.lock(), form->yzm.changeString());
  tap(box);
  tapAt(form->view(), {187, 600});  // the keyboard closes
  screenshot("shipping_form_filled");
  // Taken just before the submission, so that the comparison further down can only be met by a
  // code drawn during or after it.
  const auto codeBefore = codeImage();
  submitAndWait();

  ASSERT_EQ(formRequests().size(), 1u);
  const std::string line = result();
  // rfind with position 0 matches only at the start, so this is a starts-with check. It must be an
  // ASSERT: the substr below cuts by the prefix's length and would throw on a shorter line.
  ASSERT_EQ(line.rfind(kSuccessPrefix, 0), 0u) << line;
  const std::string number = line.substr(std::string(kSuccessPrefix).size());
  EXPECT_FALSE(number.empty());
  EXPECT_NE(codeImage(), codeBefore) << "a new code after the answer";
  EXPECT_EQ(form->nameText.lock()->text(), "张先生") << "the typed values stay";
  EXPECT_TRUE(form->flag) << "the box stays ticked";
  EXPECT_EQ(nav->topViewController(), form) << "nothing is pushed";
  EXPECT_EQ(form->view()->frame().y(), 0);
  // The lines as drawn are joined with nothing between them, so a line cut off or shortened on
  // screen makes the joined text differ from the label's text.
  std::string shown;
  for (const auto& part : form->showResult->shownLines()) shown += part;
  EXPECT_EQ(shown, line) << "the whole line is in sight";
  screenshot("shipping_form_accepted");

  // The stand-in filed the request under the number shown, for the mobile number sent.
  bool found = false;
  // The handler sets the flag when the answer arrives, and waitUntil below runs the event loop
  // until then. An error, or a list without exactly one step, leaves it false and the wait ends
  // after its default of 5,000 ms.
  HttpClient::shared()
      .request(HttpMethod::GET, base::Settings::shared().freightServiceJsonBase() + "/hyService/slid/" + number +
                                    "/13912345678")
      ->onJson([&](HttpResult<JsonValue> track) {
        found = track.isSuccess() && JsonValue::wrap(track.value()).itemsOrEmpty().size() == 1;
      });
  EXPECT_TRUE(waitUntil([&] { return found; }));
}

// Carries the number from the form's line to the second screen by hand, as a user would: back to
// the home grid, into the acceptance screen, and on to the track list.
TEST_F(ShippingSubmissionTest, TheNumberShownCanBeFollowedOnTheAcceptanceScreen) {
  auto home = openFormFromHome();
  ASSERT_TRUE(home);
  fill();
  tap(box);
  submitAndWait();
  const std::string line = result();
  ASSERT_EQ(line.rfind(kSuccessPrefix, 0), 0u) << line;
  const std::string number = line.substr(std::string(kSuccessPrefix).size());

  // Popping without animation puts the home grid back on top; processEvents then lays it out,
  // which the tap needs, because tapAt insists on a visible widget.
  nav->popViewController(false);
  processEvents();
  tap(testsupport::findView(home->view(), "受理轨迹"));
  processEvents();
  auto acceptance = std::dynamic_pointer_cast<SlgjController>(nav->topViewController());
  ASSERT_TRUE(acceptance);
  type(acceptance->slhText.lock(), number);
  type(acceptance->sjhText.lock(), ShippingForm().mobile);
  tap(acceptance->queryButton.lock());
  // waitForAnswer gives null when the top screen is of another class, so the ASSERT below fails
  // both when nothing was pushed and when the wrong screen was.
  auto track = waitForAnswer<TrackDetailViewController>(acceptance);
  ASSERT_TRUE(track) << "the track list is pushed";
  ASSERT_FALSE(track->List.empty()) << "the filed request has its first step";
  EXPECT_FALSE(track->List.front().at("ms").empty());
  // Comparing the whole vector also shows that the number is stored once and that nothing else is
  // under the key.
  EXPECT_EQ(history(SlgjController::kHistoryKey), std::vector<std::string>{number});
}

TEST_F(ShippingSubmissionTest, TheFieldsGoOutTrimmedWithTheAccessCode) {
  ShippingForm form;
  // U+3000 is the ideographic space of Chinese keyboards. A trim that knows only ASCII blanks
  // would leave it on the name; the other fields cover the tab and the plain space, in front and
  // behind.
  form.name = " 张先生\u3000";
  form.mobile = "\t13912345678 ";
  form.goods = " 袋装化肥";
  form.from = "曲靖市沾益区 ";
  form.to = " 蒙自市 ";
  fill(form);
  const std::string typedCode = screen->yzm.changeString();
  // setText puts the padded code in directly, without key presses. The request still has to go
  // out, so the comparison with the shown code must ignore the blanks.
  screen->yzmText.lock()->setText(" " + typedCode + " ");
  tap(box);
  submitAndWait();

  const auto sent = formRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(server->requests().size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].host, standin::Host::Page);
  EXPECT_EQ(field(sent[0], "name"), "*张先生") << "trimmed, with the asterisk in front";
  EXPECT_EQ(field(sent[0], "mobile"), "13912345678");
  EXPECT_EQ(field(sent[0], "hwmc"), "袋装化肥");
  EXPECT_EQ(field(sent[0], "fhaddr"), "曲靖市沾益区");
  EXPECT_EQ(field(sent[0], "toaddr"), "蒙自市");
  // The access code is a secret: compared, never printed.
  EXPECT_TRUE(field(sent[0], "code") == base::Settings::shared().formAccessCode()) << "the access code is sent";
  EXPECT_TRUE(field(sent[0], "code") != typedCode) << "the typed code stays on the phone";
  // With the six names checked above, a count of six leaves no room for an unexpected extra field.
  EXPECT_EQ(sent[0].formFields.size(), 6u);
  EXPECT_EQ(result().rfind(kSuccessPrefix, 0), 0u) << result();
  // Trimming may touch only what is sent; the text field keeps its blanks, including the
  // ideographic one.
  EXPECT_EQ(screen->nameText.lock()->text(), form.name) << "the typed values stay as typed";
  for (const auto& line : consoleLines()) {
    EXPECT_EQ(line.find(base::Settings::shared().formAccessCode()), std::string::npos) << "the access code is printed";
  }
}

// An answer whose root repeats an entity of 5,000 characters 2,000 times.
std::string entityExpansion() {
  // The entity is written out once and each reference takes three bytes: 5,000 + 2,000 × 3 is
  // about 11,000 bytes, while expanding it would give 5,000 × 2,000 = 10,000,000 characters.
  return "<?xml version=\"1.0\"?><!DOCTYPE q [<!ENTITY a \"" + std::string(5000, 'A') + "\">]><string>SL" +
         hostilexml::repeated("&a;", 2000) + "</string>";
}

// The answer of the second submission, after a first success: a usable one
// replaces the line, any other leaves the first line standing.
struct AnswerCase {
  // Also becomes the suffix of the test's name, so it must be unique in the list and hold only
  // letters and digits.
  const char* name;
  standin::Response answer;
  const char* shown;  // after the prefix; nullptr: the first line stays
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it the struct would appear as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
class ShippingAnswerTest : public ShippingFormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ShippingAnswerTest, TheLineFollowsOnlyAnAnswerWithANumber) {
  fill();
  tap(box);
  submitAndWait();
  const std::string first = result();
  ASSERT_EQ(first.rfind(kSuccessPrefix, 0), 0u) << first;

  server->override(WyfhController::kFormPath, GetParam().answer);
  // The code was redrawn after the first answer, so the one typed earlier no longer matches and
  // the new one has to be entered before submitting again.
  enterShownCode();
  const auto codeBefore = codeImage();
  // Counted after the first submission and the typing, so the difference below belongs to the
  // second answer alone.
  const std::size_t linesBefore = consoleLines().size();
  submitAndWait();
  EXPECT_EQ(formRequests().size(), 2u);
  EXPECT_NE(codeImage(), codeBefore) << "a new code after every answer";
  if (GetParam().shown) {
    EXPECT_EQ(result(), std::string(kSuccessPrefix) + GetParam().shown);
  } else {
    EXPECT_EQ(result(), first);
    EXPECT_EQ(consoleLines().size(), linesBefore + 1) << "one console line";
  }
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty()) << "nothing is shown but the line";
}
// The text of the root and its descendants is joined in document order: "SL", "2026", "12", "19"
// read as SL20261219. Blanks around text are kept, but blanks alone count as no number. The HTTP
// status does not decide: a 500 with readable XML is shown, while the 403 here has a body that is
// not XML.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShippingAnswerTest,
    ::testing::Values(
        AnswerCase{"Plain", xmlAnswer("<string xmlns=\"http://tempuri.org/\">SL20261219</string>"), "SL20261219"},
        AnswerCase{"SplitOverChildren", xmlAnswer("<r>SL<a>2026</a><b><c>12</c>19</b></r>"), "SL20261219"},
        AnswerCase{"SpacesKept", xmlAnswer("<string>  SL 01 </string>"), "  SL 01 "},
        AnswerCase{"Cdata", xmlAnswer("<string><![CDATA[SL<01>]]></string>"), "SL<01>"},
        AnswerCase{"AnotherKindOfPage", xmlAnswer("<html><body><p>系统维护中</p></body></html>"), "系统维护中"},
        AnswerCase{"AnyStatus", {500, {{"Content-Type", "text/xml"}}, "<string>SL9</string>"}, "SL9"},
        AnswerCase{"NotWellFormed", xmlAnswer("<string>SL1"), nullptr},
        AnswerCase{"HtmlThatIsNotXml", {200, {{"Content-Type", "text/html"}}, "<html><body><br></body></html>"}, nullptr},
        AnswerCase{"EmptyBody", xmlAnswer(""), nullptr},
        AnswerCase{"NoRootElement", xmlAnswer("<?xml version=\"1.0\"?><!-- 无 -->"), nullptr},
        AnswerCase{"EmptyRoot", xmlAnswer("<string xmlns=\"http://tempuri.org/\"/>"), nullptr},
        AnswerCase{"RootOfOnlyWhiteSpace", xmlAnswer("<string> \n </string>"), nullptr},
        AnswerCase{"Refused", {403, {}, "Access denied."}, nullptr},
        // 11 kB that would read as ten million characters: refused unread.
        AnswerCase{"EntityExpansion", xmlAnswer(entityExpansion()), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer with a document type, then one over the size the form reads,
// after a first success: each is one console line and a new code, and the
// first line stands. A plain answer of about 60 kB still reads.
TEST_F(ShippingSubmissionTest, ADocumentTypeOrAnOversizedAnswerLeavesTheLineStanding) {
  fill();
  tap(box);
  submitAndWait();
  const std::string first = result();
  ASSERT_EQ(first.rfind(kSuccessPrefix, 0), 0u) << first;

  struct Refused {
    std::string body;
    const char* consoleMentions;
  };
  // 64 × 1024 + 1 is 65,537 bytes, one more than 65,536. The padding is blanks after the closing
  // tag, which XML allows, so size is the only reason to refuse this body.
  const std::string oversized = hostilexml::paddedTo("<string>SL2612190044</string>", 64 * 1024 + 1);
  for (const Refused& answer : {
           Refused{"<!DOCTYPE string SYSTEM \"http://127.0.0.1:1/x.dtd\"><string>SL26&e;12190088</string>",
                   "document type"},
           Refused{oversized, "65537 bytes"},
       }) {
    SCOPED_TRACE(answer.consoleMentions);
    server->override(WyfhController::kFormPath, xmlAnswer(answer.body));
    enterShownCode();
    const auto codeBefore = codeImage();
    const std::size_t linesBefore = consoleLines().size();
    submitAndWait();
    EXPECT_EQ(result(), first);
    EXPECT_NE(codeImage(), codeBefore) << "a new code";
    // An ASSERT, because the next line reads the last console line. Its text tells which reason
    // led to the refusal, so a body turned down for another cause does not pass.
    ASSERT_EQ(consoleLines().size(), linesBefore + 1) << "one console line";
    EXPECT_NE(consoleLines().back().find(answer.consoleMentions), std::string::npos) << consoleLines().back();
  }
  screenshot("shipping_form_after_refused_answers");

  // At 60,000 bytes this stays below the 65,536 mark, and its number differs from those refused
  // before, so the line can only come from this answer. It also shows that the form still works
  // after the refusals.
  server->override(WyfhController::kFormPath, xmlAnswer(hostilexml::paddedTo("<string>SL2612190099</string>", 60000)));
  enterShownCode();
  submitAndWait();
  EXPECT_EQ(result(), std::string(kSuccessPrefix) + "SL2612190099");
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}

TEST_F(ShippingSubmissionTest, ATransportFailureOnlyDrawsANewCode) {
  // Set by hand, so that there is a line to keep although no submission has succeeded in this
  // test.
  screen->showResult->setText("受理成功!请牢记受理号:SL1");
  const int closedPort = server->pagePort();
  server->stop();
  base::Settings::shared().set(base::Settings::kFreightServicePagePort, std::to_string(closedPort));
  fill();
  tap(box);
  const auto codeBefore = codeImage();
  const std::size_t linesBefore = consoleLines().size();
  tap(submitButton);
  ASSERT_TRUE(waitUntil([] { return answered(); }, 10000));
  processEvents();
  EXPECT_EQ(result(), "受理成功!请牢记受理号:SL1");
  EXPECT_NE(codeImage(), codeBefore);
  EXPECT_EQ(consoleLines().size(), linesBefore + 1);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}

// The comparison of the fields includes "code". It holds although the code on screen has changed
// in between, because the form sends the access code and not the typed one.
TEST_F(ShippingSubmissionTest, ASecondSubmissionSendsTheSameFieldsWithTheNewCode) {
  fill();
  tap(box);
  submitAndWait();
  const std::string first = result();
  enterShownCode();
  submitAndWait();
  const auto sent = formRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].formFields == sent[1].formFields) << "the same six fields";
  EXPECT_NE(result(), first) << "the stand-in files a new number each time";
  EXPECT_EQ(result().rfind(kSuccessPrefix, 0), 0u);
}

}  // namespace
