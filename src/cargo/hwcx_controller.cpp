/*
 * Checks a typed number and a picture code on the device, then sends one GET and passes the answer
 * to the handler for its kind. The kind lives in flag, which changeType sets and submit reads to
 * choose the message, path and handler. The code lives in yzm: viewDidLoad fills it before a first
 * submit can compare against it, and a tap on the picture replaces it.
 */
#include "cargo/hwcx_controller.h"

#include "kit/code_image_renewal.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/gesture_recognizer.h"

UI_REGISTER_CLASS(HwcxController,
                  .outlet("queryType", &HwcxController::queryType)
                  .outlet("searchButton", &HwcxController::searchButton)
                  .outlet("ydhLabel", &HwcxController::ydhLabel)
                  .outlet("ydhText", &HwcxController::ydhText)
                  .outlet("yzmText", &HwcxController::yzmText)
                  .outlet("yzmImg", &HwcxController::yzmImg)
                  .action("submit:", &HwcxController::submit))

HwcxController::HwcxController() : QueryScreen(kHistoryKey) {}

void HwcxController::viewDidLoad() {
  QueryScreen::viewDidLoad();
  renewVerificationCode();
  auto self = ui::shared(this);
  if (auto image = yzmImg.lock()) {
    // The tap recognizer below works only while the picture accepts touches.
    image->setUserInteractionEnabled(true);
    image->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(self, &HwcxController::tapHandler));
  }
  if (auto kind = queryType.lock()) kind->addTarget(self, &HwcxController::changeType, ui::ControlEvent::ValueChanged);
  setUpValidationAlert();
  layOutRecentQueryHeader(searchButton, ydhText);
}

void HwcxController::touchesEnded() { resignInOrder({ydhText, yzmText}); }

void HwcxController::renewVerificationCode() { renewCodeImage(yzm, yzmImg); }

void HwcxController::tapHandler(ui::Sender) { renewVerificationCode(); }

// Clearing comes before the segment check, so a segment other than 0 or 1, such as -1 for no
// selection, empties both fields but leaves flag, caption and placeholder as they were.
void HwcxController::changeType(ui::Sender sender) {
  if (auto field = yzmText.lock()) field->setText("");
  if (auto field = ydhText.lock()) field->setText("");
  auto kind = std::dynamic_pointer_cast<ui::SegmentedControl>(sender);
  if (!kind) return;
  const int segment = kind->selectedSegmentIndex();
  if (segment != 0 && segment != 1) return;
  flag = segment;
  if (auto caption = ydhLabel.lock()) caption->setText(flag == 0 ? kWaybillCaption : kDemandCaption);
  if (auto field = ydhText.lock()) field->setPlaceholder(flag == 0 ? kMissingWaybill : kMissingDemand);
}

void HwcxController::submit(ui::Sender) {
  resignInOrder({ydhText, yzmText});
  const std::string number = readField(ydhText);
  const std::string code = readField(yzmText);
  // The number is checked before the code, so with both fields empty only the missing number is
  // reported.
  if (!requireText(number, flag == 0 ? kMissingWaybill : kMissingDemand)) return;
  if (!requireLocalCode(code, yzm)) return;

  auto overlay = showOverlay(kOverlayText);
  // The kind is fixed here because flag can change while the request is under way; the answer must
  // reach the handler of the kind that was sent.
  const bool waybill = flag == 0;
  const std::string url = base::Settings::shared().freightServiceJsonBase() + (waybill ? kWaybillPath : kDemandPath) +
                          base::text::percentEncodePathSegment(number);
  auto self = ui::shared(this);
  // The callback holds self strongly, which keeps the controller alive until the answer has been
  // handled.
  HttpClient::shared().request(HttpMethod::GET, url)->onJson([self, overlay, number, waybill](HttpResult<JsonValue> result) {
    if (waybill) {
      self->handleWaybillResponse(result, overlay, number);
    } else {
      self->handleDemandResponse(result, overlay, number);
    }
  });
}
