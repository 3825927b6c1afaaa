// The pieces every query screen and the form share: input reading, the
// validation alert, the local code check, the overlay, the first steps of an
// answer, keyboard dismissal and the push of the next screen.
#include <gtest/gtest.h>

#include "kit/code_image_renewal.h"
#include "kit/detail_push.h"
#include "kit/input_screen.h"
#include "kit/screen_grey.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "support/ui_test.h"

namespace {

// A small form: a number, a code with its local picture, and a search action.
class FormScreen : public InputScreen {
 public:
  std::shared_ptr<ui::TextField> ydhText, yzmText;
  std::shared_ptr<ui::ImageView> yzmImg;
  CreateCode yzm;
  // Counts submissions that pass both checks, in place of a real request.
  int sent = 0;

  // The fields and the image view must exist before the renewal below, which hands yzmImg on to be
  // filled.
  void viewDidLoad() override {
    InputScreen::viewDidLoad();
    ydhText = std::make_shared<ui::TextField>(ui::Rect(20, 20, 200, 30));
    yzmText = std::make_shared<ui::TextField>(ui::Rect(20, 60, 100, 30));
    yzmImg = std::make_shared<ui::ImageView>(ui::Rect(130, 60, 100, 40));
    yzmImg->setImage(ui::Image::blank({100, 40}));
    for (ui::ViewPtr v : std::initializer_list<ui::ViewPtr>{ydhText, yzmText, yzmImg}) view()->addSubview(v);
    renewVerificationCode();
    setUpValidationAlert();
  }
  // Also reached from the shared code: a wrong code and a failed answer both lead to a new picture
  // through this override.
  void renewVerificationCode() override { renewCodeImage(yzm, yzmImg); }
  void touchesEnded() override { resignInOrder({ydhText, yzmText}); }

  // The || stops at the first failed check, so an empty number shows one alert and leaves the code
  // unchecked and unrenewed.
  void submit() {
    std::string number = readField(ydhText), code = readField(yzmText);
    if (!requireText(number, "请输入运单号") || !requireLocalCode(code, yzm)) return;
    ++sent;
  }
  using InputScreen::showOverlay;
  using InputScreen::takeAnswer;
};

class InputScreenTest : public testsupport::UiTest {
 protected:
  // The screen has to be shown here, since its fields are created only in viewDidLoad and the
  // tests use them at once.
  void SetUp() override {
    UiTest::SetUp();
    screen = std::make_shared<FormScreen>();
    show(screen);
  }
  std::shared_ptr<FormScreen> screen;
};

// Tabs, ideographic spaces and no-break spaces go from both ends, while line breaks and inner
// spaces stay: "G 12" keeps its space and "\n12\n" is unchanged. An expired or empty field
// reference reads as "".
TEST_F(InputScreenTest, FieldsAreReadTrimmedOfSpacesAtBothEnds) {
  struct Case {
    const char* typed;
    const char* read;
  };
  for (Case c : {Case{"\t 12345 \t", "12345"}, Case{"\u3000\u300012345\u3000", "12345"},
                 Case{"\u00A0G 12\u00A0", "G 12"}, Case{" \t\u3000\u00A0 ", ""}, Case{"\n12\n", "\n12\n"},
                 Case{"", ""}}) {
    screen->ydhText->setText(c.typed);
    EXPECT_EQ(readField(screen->ydhText), c.read) << c.typed;
  }
  std::weak_ptr<ui::TextField> missing;
  EXPECT_EQ(readField(missing), "");
}

// One alert object serves all messages, so each test step closes it before the next check shows it
// again. The show count of 2 and the identity check prove that no second alert was made.
TEST_F(InputScreenTest, EachFailedCheckShowsTheOneAlertWithItsOwnMessage) {
  EXPECT_EQ(screen->view()->backgroundColor(), screenGrey());
  auto& alert = *screen->alertView;
  screen->ydhText->setText(" \u3000 ");
  screen->submit();
  ASSERT_EQ(ui::AlertView::visibleAlerts().size(), 1u);
  EXPECT_EQ(alert.message(), "请输入运单号");
  alert.tapButton(0);

  screen->ydhText->setText("12345");
  screen->submit();
  EXPECT_EQ(alert.message(), "请输入验证码");
  EXPECT_EQ(alert.showCount(), 2);
  EXPECT_EQ(ui::AlertView::visibleAlerts().front(), screen->alertView);
  EXPECT_EQ(alert.title(), "警告");
  ASSERT_EQ(alert.numberOfButtons(), 2);
  EXPECT_EQ(alert.buttonTitleAtIndex(0), "取消");
  EXPECT_EQ(alert.buttonTitleAtIndex(1), "确定");
  EXPECT_EQ(alert.cancelButtonIndex(), 0);
  screenshot("kit_validation_alert");
  alert.tapButton(1);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  EXPECT_EQ(screen->sent, 0);
}

TEST_F(InputScreenTest, AWrongCodeBringsANewCodeAndTheTrimmedRightOnePasses) {
  screen->ydhText->setText("12345");
  std::string shown = screen->yzm.changeString();
  auto picture = screen->yzmImg->image();
  // Picks a text that is sure to be wrong: 0000, unless that happens to be the current code.
  screen->yzmText->setText(shown == "0000" ? "1111" : "0000");
  screen->submit();
  EXPECT_EQ(screen->alertView->message(), "请输入正确的验证码");
  EXPECT_NE(screen->yzmImg->image(), picture) << "a new picture";
  screen->alertView->tapButton(0);

  // The code is read again after the renewal, because the one saved in shown no longer applies.
  // The padding of a space and a tab shows that trimming comes before the comparison.
  screen->yzmText->setText(" " + screen->yzm.changeString() + "\t");
  screen->submit();
  EXPECT_EQ(screen->sent, 1);
  EXPECT_EQ(screen->alertView->showCount(), 1);
}

// takeAnswer removes the overlay whatever the result, and its return value tells the screen
// whether to go on. Pictures are compared by pointer, so a renewal counts even if the new picture
// looked the same.
TEST_F(InputScreenTest, TheOverlayCoversTheScreenUntilTheAnswerArrives) {
  auto overlay = screen->showOverlay("加载中...");
  ASSERT_EQ(ProgressOverlay::visibleOverlays().size(), 1u);
  EXPECT_EQ(overlay->superview(), screen->view());
  EXPECT_EQ(overlay->text(), "加载中...");
  EXPECT_TRUE(overlay->isDimmed());

  std::string code = screen->yzm.changeString();
  auto picture = screen->yzmImg->image();
  EXPECT_TRUE(screen->takeAnswer(overlay, HttpResult<int>::success(1)));
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_EQ(screen->yzmImg->image(), picture) << "a success leaves the code to the screen";

  overlay = screen->showOverlay("加载中");
  EXPECT_FALSE(screen->takeAnswer(overlay, HttpResult<int>::failure({HttpError::kCannotConnect, "refused"})));
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_NE(screen->yzmImg->image(), picture) << "a failure renews the code";
  // The failure is reported only as one console line that carries the error's text.
  ASSERT_EQ(consoleLines().size(), 1u);
  EXPECT_NE(consoleLines()[0].find("refused"), std::string::npos);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty()) << "the user sees nothing";
}

TEST_F(InputScreenTest, ATouchOnTheBackgroundClosesTheKeyboard) {
  screen->yzmText->becomeFirstResponder();
  ASSERT_TRUE(screen->yzmText->isFirstResponder());
  // This point lies outside the fields, which end at y = 90, and outside the code picture, which
  // ends at y = 100, so the touch reaches the background.
  tapAt(screen->view(), {300, 400});
  EXPECT_FALSE(screen->yzmText->isFirstResponder());
  EXPECT_FALSE(screen->ydhText->isFirstResponder());
}

class DetailPushTest : public testsupport::UiTest {};

// The untitled back item belongs to the screen that is left, not to the one pushed, because a
// navigation bar takes its back button from the screen below. The first attempt has no navigation
// controller and must report false.
TEST_F(DetailPushTest, PushesWithAnUntitledBackItemOnlyOnANavigationStack) {
  auto from = std::make_shared<ui::ViewController>();
  auto next = std::make_shared<ui::ViewController>();
  EXPECT_FALSE(DetailPush::push(*from, next)) << "no navigation controller, no push";

  auto nav = std::make_shared<ui::NavigationController>(from);
  show(nav);
  EXPECT_TRUE(DetailPush::push(*from, next));
  // Gives the push time to finish before the top screen is checked.
  processEvents(400);
  EXPECT_EQ(nav->topViewController(), next);
  auto back = from->navigationItem().backBarButtonItem();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->title(), "");
  EXPECT_EQ(back->style(), ui::BarButtonItemStyle::Plain);
  EXPECT_FALSE(back->hasAction());
}

}  // namespace
