/*
 * Runs the shipping request form from input to acceptance number. submit reads the fields, stops
 * at the first failed check, then posts them and hands its overlay on to handleSubmitResponse,
 * which shows the number or reports a failure. yzm holds the code the user must copy from the
 * picture, and flag holds whether the terms are accepted. While a field is edited, the form's view
 * may be shifted up, and it returns when editing ends.
 */
#include "shipping/wyfh_controller.h"

#include "kit/code_image_renewal.h"
#include "kit/detail_push.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/ui/button.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/image.h"
#include "platform/ui/storyboard.h"
#include "shipping/acceptance_number.h"

UI_REGISTER_CLASS(WyfhController,
                  .outlet("nameText", &WyfhController::nameText)
                  .outlet("sjhText", &WyfhController::sjhText)
                  .outlet("hwText", &WyfhController::hwText)
                  .outlet("fhdText", &WyfhController::fhdText)
                  .outlet("shdText", &WyfhController::shdText)
                  .outlet("yzmText", &WyfhController::yzmText)
                  .outlet("yzmImg", &WyfhController::yzmImg)
                  .outlet("showResult", &WyfhController::showResult)
                  .action("submit:", &WyfhController::submit)
                  .action("checkBox:", &WyfhController::checkBox)
                  .action("serviceOP:", &WyfhController::serviceOP))

WyfhController::WyfhController() = default;

void WyfhController::viewDidLoad() {
  InputScreen::viewDidLoad();
  renewVerificationCode();
  auto self = ui::shared(this);
  if (auto image = yzmImg.lock()) {
    // Image views do not take touches by default, and without them the tap recognizer would not
    // fire.
    image->setUserInteractionEnabled(true);
    image->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(self, &WyfhController::tapHandler));
  }
  // As the fields' delegate, the form hears when editing begins and ends, which is what moves its
  // view.
  for (const auto& weak : {nameText, sjhText, hwText, fhdText, shdText, yzmText})
    if (auto field = weak.lock()) field->setDelegate(self);
  setUpValidationAlert();
}

// The same six fields as in viewDidLoad; a new field belongs in both lists.
void WyfhController::touchesEnded() { resignInOrder({nameText, sjhText, hwText, fhdText, shdText, yzmText}); }

void WyfhController::renewVerificationCode() { renewCodeImage(yzm, yzmImg); }

void WyfhController::tapHandler(ui::Sender) { renewVerificationCode(); }

void WyfhController::checkBox(ui::Sender sender) {
  // The flag and the button's selected state flip separately, so they agree only as long as they
  // start out alike.
  flag = !flag;
  auto box = std::dynamic_pointer_cast<ui::Button>(sender);
  if (!box) return;
  box->setSelected(!box->isSelected());
  box->setImage(ui::Image::named(kBoxImage), ui::ControlState::Normal);
  box->setImage(ui::Image::named(kTickedBoxImage), ui::ControlState::Selected);
}

void WyfhController::serviceOP(ui::Sender) {
  auto terms = ui::Storyboard::named("One")->instantiateViewController("fwtk");
  DetailPush::push(*this, terms);
}

void WyfhController::textFieldDidBeginEditing(ui::TextField& field) {
  auto formView = view();
  // The field's own rectangle, taken into the form's view (for a field that
  // lies directly in it, its frame), wherever the field is nested.
  frame = field.convertRectToView(field.bounds(), formView.get());
  // With an allowance of 200, a field 30 high at y 300 gives 70 and the form moves up by 70; one
  // at y 150 gives -80 and the form stays. The rectangle is in the form's own coordinates, so a
  // shift already in place does not alter it.
  const double offset = frame.y() - kKeyboardAllowance - frame.height();
  ui::View::animate(kMoveDuration, [&] {
    if (offset > 0) {
      const ui::Rect current = formView->frame();
      // The position is set outright, not added to the current one, so going from field to field
      // does not pile up shifts.
      formView->setFrame(ui::Rect(0, -offset, current.width(), current.height()));
    }
  });
}

void WyfhController::textFieldDidEndEditing(ui::TextField&) {
  auto formView = view();
  const ui::Rect current = formView->frame();
  formView->setFrame(ui::Rect(0, 0, current.width(), current.height()));
}

void WyfhController::submit(ui::Sender) {
  const std::string name = readField(nameText);
  const std::string mobile = readField(sjhText);
  const std::string goods = readField(hwText);
  const std::string from = readField(fhdText);
  const std::string to = readField(shdText);
  const std::string code = readField(yzmText);
  // The chain stops at the first check that fails, so the code is compared only when the five
  // texts have passed.
  if (!requireText(name, kMissingName) || !requireText(mobile, kMissingMobile) ||
      !requireText(goods, kMissingGoods) || !requireText(from, kMissingFrom) || !requireText(to, kMissingTo) ||
      !requireLocalCode(code, yzm)) {
    return;
  }
  if (!flag) {
    showValidationAlert(kTermsNotAccepted);
    return;
  }

  // Shown only after the checks, since the returns above have no answer that would take the
  // overlay down.
  auto overlay = showOverlay(kOverlayText);
  const auto& settings = base::Settings::shared();
  // The name goes out with an asterisk in front, "Li" as "*Li". The code field is the access code
  // from the settings, not the picture's code, which was compared above.
  const HttpParameters fields{{"name", "*" + name}, {"mobile", mobile},   {"hwmc", goods},
                              {"fhaddr", from},     {"toaddr", to},       {"code", settings.formAccessCode()}};
  // The callback holds this strong reference, so the controller is still there for the answer even
  // if the screen has been left.
  auto self = ui::shared(this);
  HttpClient::shared()
      .request(HttpMethod::POST, settings.freightServicePageBase() + kFormPath, fields)
      ->onText([self, overlay](HttpResult<std::string> result) { self->handleSubmitResponse(result, overlay); });
}

void WyfhController::handleSubmitResponse(const HttpResult<std::string>& result,
                                          const std::shared_ptr<ProgressOverlay>& overlay) {
  // The result's value is read only once takeAnswer has returned true.
  if (!takeAnswer(overlay, result)) return;
  auto number = acceptanceNumber(result.value());
  if (number.isFailure()) {
    reportFailure("no acceptance number in the answer: " + number.error().description);
    return;
  }
  if (showResult) showResult->setText(acceptanceLine(number.value()));
  // The code just used is replaced after a success; the returns above do not get here.
  renewVerificationCode();
}
