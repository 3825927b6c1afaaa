/*
 * Gives the input screens one route for failures. Failed checks of typed input end in the shared
 * alert, failed requests in reportFailure, and a wrong code or a failed request also calls the
 * screen's own renewVerificationCode.
 */
#include "kit/input_screen.h"

#include "kit/screen_grey.h"
#include "kit/validation_alert.h"

InputScreen::InputScreen() : alertView(std::make_shared<ui::AlertView>()) {}

void InputScreen::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(screenGrey());
}

void InputScreen::setUpValidationAlert() { ValidationAlert::setUp(*alertView, ui::shared(this)); }

void InputScreen::showValidationAlert(const std::string& message) { ValidationAlert::show(*alertView, message); }

bool InputScreen::requireText(const std::string& value, const std::string& message) {
  if (!value.empty()) return true;
  showValidationAlert(message);
  return false;
}

bool InputScreen::requireLocalCode(const std::string& code, const CreateCode& yzm) {
  // An empty code keeps the current picture. It also never reaches checkCode, where it would equal
  // the "" held before the first drawing.
  if (!requireText(code, kMissingCode)) return false;
  if (yzm.checkCode(code)) return true;
  showValidationAlert(kWrongCode);
  renewVerificationCode();
  return false;
}

std::shared_ptr<ProgressOverlay> InputScreen::showOverlay(const std::string& text) {
  // The caller keeps the returned overlay and passes it to takeAnswer, which hides it.
  auto overlay = ProgressOverlay::show(view(), true);
  overlay->setIndeterminate();
  overlay->setText(text);
  overlay->setDimmed(true);
  return overlay;
}

// Shows no alert: the user sees only the new code, if the screen has one.
void InputScreen::reportFailure(const std::string& what) {
  base::console("Request failed: " + what);
  renewVerificationCode();
}
