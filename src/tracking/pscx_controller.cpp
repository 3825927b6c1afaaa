/*
 * Checks the typed code on the device against yzm, then sends the waybill number alone to the
 * service. The answer handler turns the reply into records and tracks, hands both to a new detail
 * screen and pushes it. The code is renewed on load, on a tap and after the detail screen is
 * pushed.
 */
#include "tracking/pscx_controller.h"

#include "kit/code_image_renewal.h"
#include "kit/detail_push.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/gesture_recognizer.h"
#include "tracking/delivery_answer.h"
#include "tracking/pscx_detail_controller.h"

UI_REGISTER_CLASS(PscxController,
                  .outlet("searchButton", &PscxController::searchButton)
                  .outlet("ydhText", &PscxController::ydhText)
                  .outlet("yzmText", &PscxController::yzmText)
                  .outlet("yzmImg", &PscxController::yzmImg)
                  .action("submit:", &PscxController::submit))

PscxController::PscxController() : QueryScreen(kHistoryKey) {}

void PscxController::viewDidLoad() {
  QueryScreen::viewDidLoad();
  renewVerificationCode();
  if (auto image = yzmImg.lock()) {
    image->setUserInteractionEnabled(true);
    image->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(ui::shared(this), &PscxController::tapHandler));
  }
  setUpValidationAlert();
  layOutRecentQueryHeader(searchButton, ydhText);
}

void PscxController::touchesEnded() { resignInOrder({ydhText, yzmText}); }

void PscxController::renewVerificationCode() { renewCodeImage(yzm, yzmImg); }

void PscxController::tapHandler(ui::Sender) { renewVerificationCode(); }

void PscxController::submit(ui::Sender) {
  resignInOrder({ydhText, yzmText});
  const std::string number = readField(ydhText);
  const std::string code = readField(yzmText);
  if (!requireText(number, kMissingWaybill)) return;
  // Runs after the number check, so a missing number is reported without the code being compared.
  if (!requireLocalCode(code, yzm)) return;

  auto overlay = showOverlay(kOverlayText);
  // The number becomes part of the path, so it is percent-encoded; a typed slash or question mark
  // would otherwise end the segment or start a query.
  const std::string url =
      base::Settings::shared().freightServiceJsonBase() + kDeliveryPath + base::text::percentEncodePathSegment(number);
  auto self = ui::shared(this);
  HttpClient::shared().request(HttpMethod::GET, url)->onJson([self, overlay, number](HttpResult<JsonValue> result) {
    self->handleDeliveryResponse(result, overlay, number);
  });
}

void PscxController::handleDeliveryResponse(const HttpResult<JsonValue>& result,
                                            const std::shared_ptr<ProgressOverlay>& overlay, const std::string& number) {
  if (!takeAnswer(overlay, result)) return;
  std::optional<DeliveryOrders> orders = deliveryOrders(JsonValue::wrap(result.value()));
  if (!orders) return;  // not a list of orders: the request ends, the code stays valid
  rememberNumber(number);
  auto detail = std::make_shared<PscxDetailController>();
  // Both vectors are filled before the push, because the detail screen reads them when its view
  // loads and its table asks for rows. An empty array gives a screen without sections.
  detail->List = std::move(orders->List);
  detail->trackList = std::move(orders->trackList);
  DetailPush::push(*this, detail);
  renewVerificationCode();
}
