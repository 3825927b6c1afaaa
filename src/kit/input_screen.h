#pragma once
// What the four query screens and the shipping-request form share: the
// screen grey, the validation alert, the checks of typed input, the loading
// overlay while the one request runs, and the first steps of every answer
// handler. Each screen keeps its own checks, request and answer handling in
// its own code and calls these in its own order:
//
//   void submit(ui::Sender) {
//     std::string number = readField(ydhText), code = readField(yzmText);
//     if (!requireText(number, "请输入运单号") || !requireLocalCode(code, yzm)) return;
//     auto overlay = showOverlay("加载中...");
//     HttpClient::shared().request(...)->onJson([self, overlay, number](auto result) {
//       if (!self->takeAnswer(overlay, result)) return;
//       ...
//     });
//   }
#include <memory>
#include <string>

#include "kit/create_code.h"
#include "kit/input_reading.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/console.h"
#include "platform/net/http_result.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/progress_overlay.h"
#include "platform/ui/view_controller.h"

class InputScreen : public ui::ViewController, public ui::AlertViewDelegate {
 public:
  InputScreen();

  // The screen's validation alert, made with the screen and reused for every
  // failed check; set up by setUpValidationAlert().
  ui::AlertViewPtr alertView;

  // The base class's viewDidLoad, then the screen grey as the background.
  // Screens call it first in their own viewDidLoad.
  void viewDidLoad() override;

  // Draws a new verification code (a local one, or the portal's image).
  // Screens without a code leave it empty.
  virtual void renewVerificationCode() {}

  static constexpr const char* kMissingCode = "请输入验证码";
  static constexpr const char* kWrongCode = "请输入正确的验证码";

 protected:
  // Titles the alert and gives it its two buttons; once, in viewDidLoad.
  void setUpValidationAlert();
  // A failed check: the alert shows the message.
  void showValidationAlert(const std::string& message);
  // True when the value is not empty; else shows the message.
  bool requireText(const std::string& value, const std::string& message);
  // The local code checks: "请输入验证码" for an empty code; for a code that
  // is not the current one "请输入正确的验证码" and then a new code.
  bool requireLocalCode(const std::string& code, const CreateCode& yzm);

  // The loading overlay over the screen's view: indeterminate, dimmed, with
  // the text. It takes the screen's touches until the answer hides it.
  std::shared_ptr<ProgressOverlay> showOverlay(const std::string& text);

  // The first steps of an answer handler: hides the overlay; on a failure
  // writes the error to the console and renews the code. True on success.
  template <class T>
  bool takeAnswer(const std::shared_ptr<ProgressOverlay>& overlay, const HttpResult<T>& result) {
    if (overlay) overlay->hide(true);
    if (result.isSuccess()) return true;
    reportFailure(result.error().description + " (" + std::to_string(result.error().code) + ")");
    return false;
  }
  // An answer that ends the request like a transport failure: one console
  // line, then a new code.
  void reportFailure(const std::string& what);
};
