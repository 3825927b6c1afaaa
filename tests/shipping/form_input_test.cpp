// The shipping-request form before any request: its scene, the terms box,
// the checks with their alerts, the code picture, the moves of the view while
// a field is edited, the keyboard and the terms page.
#include <QAccessible>
#include <QWidget>

#include "form_fixture.h"
#include "platform/ui/image.h"
#include "shipping/fwtk_controller.h"

namespace {

using ShippingFormInputTest = ShippingFormTest;

TEST_F(ShippingFormInputTest, TheSceneShowsTheFormWithAFreshCode) {
  EXPECT_TRUE(ui::Storyboard::named("Main")->unconnectedOutlets("wyfh").empty());
  // The outlets are weak pointers, so each has to be locked before use. Matching placeholders
  // prove that every outlet is wired to its own field and not to a neighbour's.
  const std::pair<std::weak_ptr<ui::TextField>, const char*> fields[] = {
      {screen->nameText, "请输入称呼"},   {screen->sjhText, "请输入手机号"},   {screen->hwText, "请输入货物名称"},
      {screen->fhdText, "请输入发货地点"}, {screen->shdText, "请输入到达地点"}, {screen->yzmText, "请输入验证码"}};
  for (const auto& [field, placeholder] : fields) {
    ASSERT_TRUE(field.lock()) << placeholder;
    EXPECT_EQ(field.lock()->placeholder(), placeholder);
    // As the fields' delegate, the controller hears when editing begins and ends; the moves of the
    // view tested below depend on it.
    EXPECT_EQ(field.lock()->delegate(), screen) << placeholder;
  }
  for (const char* caption : {"称呼", "手机号", "货物名称", "发货地点", "到达地点", "验证码"})
    EXPECT_TRUE(testsupport::findView(screen->view(), caption)) << caption;
  EXPECT_EQ(screen->view()->backgroundColor(), ui::Color::rgba(229 / 255.0, 229 / 255.0, 229 / 255.0, 1));
  EXPECT_EQ(screen->yzm.changeString().size(), 4u);
  EXPECT_EQ(codeImage()->size(), ui::Image::named("code_placeholder")->size()) << "the code takes the size of the initial picture";
  EXPECT_TRUE(screen->yzmImg.lock()->isUserInteractionEnabled());
  EXPECT_FALSE(screen->flag);
  EXPECT_FALSE(box->isSelected());
  EXPECT_EQ(box->currentImage()->name(), "2_1");
  EXPECT_EQ(box->accessibilityLabel(), kBoxCaption);
  EXPECT_EQ(screen->alertView->title(), "警告");
  ASSERT_TRUE(screen->showResult);
  EXPECT_EQ(result(), "");
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "我要发货");
  screenshot("shipping_form");
}

TEST_F(ShippingFormInputTest, TheBoxTicksAndUnticksAndTellsAccessibility) {
  // The interface is fetched once and asked again after each tap, so its checked state has to
  // follow the button live.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box->qwidget());
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), kBoxCaption);
  EXPECT_FALSE(accessible->state().checked);

  tap(box);
  EXPECT_TRUE(screen->flag);
  EXPECT_TRUE(box->isSelected());
  EXPECT_EQ(box->currentImage()->name(), "2_2");
  // The tick comes from the selected state: the picture for the normal state stays `2_1` while the
  // current one is `2_2`.
  EXPECT_EQ(box->imageForState(ui::ControlState::Normal)->name(), "2_1");
  EXPECT_TRUE(accessible->state().checked);

  tap(box);
  EXPECT_FALSE(screen->flag);
  EXPECT_FALSE(box->isSelected());
  EXPECT_EQ(box->currentImage()->name(), "2_1");
  EXPECT_FALSE(accessible->state().checked);
}

// One way to fill in the form and the alert it must raise. `newCode` says whether that failure
// also replaces the code picture.
struct CheckCase {
  const char* name;
  const char* fields[5];  // name, mobile, goods, from, to
  const char* code;       // "@" stands for the code shown
  bool tick;
  const char* message;
  bool newCode;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
// The form fixture is already a GoogleTest fixture, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class ShippingFormCheckTest : public ShippingFormTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ShippingFormCheckTest, TheFirstFailureIsShownAndNothingIsSent) {
  const CheckCase& c = GetParam();
  const std::weak_ptr<ui::TextField> fields[] = {screen->nameText, screen->sjhText, screen->hwText, screen->fhdText,
                                                 screen->shdText};
  for (int i = 0; i < 5; ++i) fields[i].lock()->setText(c.fields[i]);
  screen->yzmText.lock()->setText(std::string(c.code) == "@" ? screen->yzm.changeString() : c.code);
  if (c.tick) tap(box);
  // Picture and code are taken right before the submit, since a wrong code makes the form draw
  // another one.
  const auto codeBefore = codeImage();
  const std::string shownCode = screen->yzm.changeString();
  tap(submitButton);
  processEvents(50);
  testsupport::expectValidationAlert(screen->alertView, c.message);
  EXPECT_EQ(codeImage() != codeBefore, c.newCode);
  // The earlier code must go on passing exactly when no new one was drawn.
  EXPECT_EQ(screen->yzm.checkCode(shownCode), !c.newCode);
  EXPECT_TRUE(server->requests().empty());
  EXPECT_TRUE(answered()) << "no overlay";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fields[i].lock()->text(), c.fields[i]) << "the typed values stay";
  EXPECT_EQ(screen->flag, c.tick);
}
// The checks run in a fixed order: the five fields from top to bottom, then a missing code, a
// wrong code, and last the terms. `AllEmpty` breaks them all and gets only the name's alert;
// `WrongCodeBoxUnticked` breaks the last two and gets the code's. Fields of white space count as
// empty, U+3000 included. `12345` can never match by chance, because the code shown has four
// characters. Only the wrong code brings a new picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShippingFormCheckTest,
    ::testing::Values(
        CheckCase{"AllEmpty", {"", "", "", "", ""}, "", false, "请输入称呼", false},
        CheckCase{"NameOfSpaces", {" \t\u3000", "139", "煤", "昆明", "大理"}, "@", true, "请输入称呼", false},
        CheckCase{"NoMobile", {"张", "", "煤", "昆明", "大理"}, "@", true, "请输入手机号", false},
        CheckCase{"NoGoods", {"张", "139", " ", "昆明", "大理"}, "@", true, "请输入货物名称", false},
        CheckCase{"NoFromPlace", {"张", "139", "煤", "", "大理"}, "@", true, "请输入发货地点", false},
        CheckCase{"NoToPlace", {"张", "139", "煤", "昆明", "\u3000"}, "@", true, "请输入到达地点", false},
        CheckCase{"NoCode", {"张", "139", "煤", "昆明", "大理"}, " ", true, "请输入验证码", false},
        CheckCase{"WrongCodeBoxUnticked", {"张", "139", "煤", "昆明", "大理"}, "12345", false, "请输入正确的验证码", true},
        CheckCase{"RightCodeBoxUnticked", {"张", "139", "煤", "昆明", "大理"}, "@", false, "您需同意服务条款", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The terms alert leaves the code alone, so what `fill()` typed is still right at the second
// submit. A show count of 1 proves that this submit raised no further alert.
TEST_F(ShippingFormInputTest, AfterTheTermsAlertTheSameCodeStillPasses) {
  fill();
  tap(submitButton);
  EXPECT_EQ(screen->alertView->message(), "您需同意服务条款");
  screen->alertView->tapButton(1);
  tap(box);
  submitAndWait();
  EXPECT_EQ(screen->alertView->showCount(), 1);
  EXPECT_EQ(formRequests().size(), 1u);
  EXPECT_EQ(result().rfind(kSuccessPrefix, 0), 0u) << result();
}

TEST_F(ShippingFormInputTest, ATapOnTheCodePictureDrawsANewCode) {
  const auto before = codeImage();
  const std::string oldCode = screen->yzm.changeString();
  tap(screen->yzmImg.lock());
  // Compares the pictures and not the codes, because a newly drawn code may equal the old one.
  EXPECT_NE(codeImage(), before);
  EXPECT_EQ(codeImage()->size(), ui::Image::named("code_placeholder")->size());
  // The old code no longer passes (unless the new one happens to equal it).
  if (screen->yzm.changeString() != oldCode) {
    EXPECT_FALSE(screen->yzm.checkCode(oldCode));
  }
}

// A field lying directly in the form's view: the view moves up by the part
// of the field below 235 points, at most, and only when that is above 0.
struct MoveCase {
  double fieldY;
  double viewY;
};
// GoogleTest prints the parameter through this operator when a case fails.
std::ostream& operator<<(std::ostream& os, const MoveCase& c) {
  return os << "field at y " << c.fieldY << ", view at y " << c.viewY;
}
class ShippingFormMoveTest : public ShippingFormTest, public ::testing::WithParamInterface<MoveCase> {};

// The field is 30 high, so the offset is its y minus 235 minus 30. At 400 that is 135 and the view
// goes to -135; at 265 it is exactly 0, and at 200 it is -65, and in both cases the view stays
// put.
TEST_P(ShippingFormMoveTest, TheEditedFieldStaysOnScreen) {
  auto field = std::make_shared<ui::TextField>(ui::Rect(20, GetParam().fieldY, 200, 30));
  // This field does not come from the scene, so it has to be given the controller as delegate by
  // hand; otherwise editing it would not move the view.
  field->setDelegate(screen);
  screen->view()->addSubview(field);
  processEvents();
  field->becomeFirstResponder();
  EXPECT_EQ(screen->frame, (ui::Rect(20, GetParam().fieldY, 200, 30))) << "the field's rectangle in the form's view";
  EXPECT_EQ(screen->view()->frame(), (ui::Rect(0, GetParam().viewY, 375, 667)));
  // The converted rectangle includes the view's own shift: a field at 400 in a view at -135 ends
  // up at 265 to 295.
  const ui::Rect onScreen = field->convertRectToView(field->bounds(), nullptr);
  EXPECT_GE(onScreen.y(), 0);
  EXPECT_LE(onScreen.maxY(), 667 - WyfhController::kKeyboardAllowance) << "above the keyboard";

  field->resignFirstResponder();
  EXPECT_EQ(screen->view()->frame(), (ui::Rect(0, 0, 375, 667)));
}
// The cast to `int` keeps the decimal point out of the test name, where GoogleTest does not allow
// it: 400 gives `AtY400`, not `AtY400.000000`.
INSTANTIATE_TEST_SUITE_P(Fields, ShippingFormMoveTest,
                         ::testing::Values(MoveCase{100, 0}, MoveCase{200, 0}, MoveCase{265, 0} /* offset 0 */,
                                           MoveCase{400, -135}),
                         [](const auto& info) { return "AtY" + std::to_string(int(info.param.fieldY)); });

TEST_F(ShippingFormInputTest, TheViewMovesOverAMomentAndReturnsAtOnce) {
  // The test watches the widget in mid-move, so it needs animations to really run.
  ui::View::setAnimationsEnabled(true);
  auto code = screen->yzmText.lock();
  // The code field sits inside a row, so its own frame is relative to that row. It has to be
  // converted to the form's coordinates before the offset can be worked out.
  const ui::Rect inForm = code->convertRectToView(code->bounds(), screen->view().get());
  const double offset = inForm.y() - 235 - inForm.height();
  ASSERT_GT(offset, 0) << "the code field lies low enough to move the view";
  // The view's frame takes its final value as soon as the move starts, while the Qt widget shows
  // the position drawn at the moment. Both are compared below.
  QWidget* shown = screen->view()->qwidget();

  code->becomeFirstResponder();
  EXPECT_EQ(screen->frame, inForm) << "a field inside a row block counts in the form's view too";
  EXPECT_EQ(screen->view()->frame().y(), -offset);
  // Up is negative, so a widget that has not arrived yet has a y greater than `-offset`.
  EXPECT_GT(shown->y(), -offset) << "still on its way";
  // Widget positions are whole pixels, hence the rounding of the offset.
  EXPECT_TRUE(waitUntil([&] { return shown->y() == static_cast<int>(std::lround(-offset)); }, 2000));

  code->resignFirstResponder();
  EXPECT_EQ(screen->view()->frame().y(), 0);
  // Nothing runs the event loop between resigning and this check, so an animated return would
  // still be under way and fail here.
  EXPECT_EQ(shown->y(), 0) << "back at once";
}

TEST_F(ShippingFormInputTest, ATouchOnTheBackgroundResignsEveryField) {
  auto code = screen->yzmText.lock();
  type(code, "12");
  ASSERT_TRUE(code->isFirstResponder());
  // Makes sure the view really has moved, or finding it at 0 after the tap would prove nothing.
  ASSERT_LT(screen->view()->frame().y(), 0);
  // The point has to lie on bare background; on a button or a field the tap would test something
  // else.
  tapAt(screen->view(), {187, 560});
  for (const auto& field : {screen->nameText, screen->sjhText, screen->hwText, screen->fhdText, screen->shdText,
                            screen->yzmText})
    EXPECT_FALSE(field.lock()->isFirstResponder());
  EXPECT_EQ(screen->view()->frame().y(), 0);
}

TEST_F(ShippingFormInputTest, TheTermsPageOpensAndTheFormIsAsItWasAfterwards) {
  fill();
  tap(box);
  tap(termsButton);
  processEvents();
  auto terms = std::dynamic_pointer_cast<FwtkController>(nav->topViewController());
  ASSERT_TRUE(terms);
  // The back item is set on the form, the screen being returned to, and its empty title leaves the
  // terms page's back button without text.
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
  nav->popViewController(false);
  processEvents();
  EXPECT_EQ(nav->topViewController(), screen);
  EXPECT_EQ(screen->nameText.lock()->text(), "张先生");
  // Coming back must not draw a new code, or the one already typed would no longer match.
  EXPECT_EQ(screen->yzmText.lock()->text(), screen->yzm.changeString());
  EXPECT_TRUE(screen->flag);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(server->requests().empty());
}

}  // namespace
