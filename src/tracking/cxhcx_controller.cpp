/*
 * Runs a query in two steps that share one portal session: refreshYzm fetches the code image, and
 * submit sends the typed code with the number. The kind control sets flag, which picks the
 * messages, the parameters, the path and the answer handler of the next submit. The handlers get
 * the overlay and the number from the lambda, so later edits of the fields do not alter what is
 * remembered.
 */
#include "tracking/cxhcx_controller.h"

#include "kit/detail_push.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/gesture_recognizer.h"

UI_REGISTER_CLASS(CxhcxController,
                  .outlet("SearchButton", &CxhcxController::SearchButton)
                  .outlet("queryType", &CxhcxController::queryType)
                  .outlet("cxhText", &CxhcxController::cxhText)
                  .outlet("yzmText", &CxhcxController::yzmText)
                  .outlet("yzmImg", &CxhcxController::yzmImg)
                  .action("submit:", &CxhcxController::submit))

CxhcxController::CxhcxController() : QueryScreen(kHistoryKey) {}

void CxhcxController::viewDidLoad() {
  QueryScreen::viewDidLoad();
  auto self = ui::shared(this);
  if (auto kind = queryType.lock()) kind->addTarget(self, &CxhcxController::changeType, ui::ControlEvent::ValueChanged);
  DetailPush::setBackItem(*this);
  setUpValidationAlert();
  refreshYzm();
  layOutRecentQueryHeader(SearchButton, cxhText);
  if (auto image = yzmImg.lock()) {
    image->setUserInteractionEnabled(true);
    image->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(self, &CxhcxController::tapHandler));
  }
}

void CxhcxController::touchesEnded() { resignInOrder({cxhText, yzmText}); }

void CxhcxController::changeType(ui::Sender sender) {
  // The field is emptied before the sender is looked at, so a number typed for one kind is not
  // sent as the other.
  if (auto field = cxhText.lock()) field->setText("");
  auto kind = std::dynamic_pointer_cast<ui::SegmentedControl>(sender);
  if (!kind) return;
  const int segment = kind->selectedSegmentIndex();
  // Another index, such as that of no selection, keeps the last valid kind, since submit treats
  // everything but 0 as a container.
  if (segment != 0 && segment != 1) return;
  flag = segment;
  if (auto field = cxhText.lock()) field->setPlaceholder(flag == 0 ? kMissingCar : kMissingBox);
}

CxhcxController::ContainerNumberParts CxhcxController::splitContainerNumber(const std::string& number) {
  const std::vector<std::string> characters = base::text::graphemes(number);
  if (characters.size() < kOwnerCodeLength) return {number, ""};
  ContainerNumberParts parts;
  // Counts characters, not bytes, so a multi-byte character is not cut: ABCD1234567 gives xz ABCD
  // and xh 1234567, and exactly four characters leave xh empty.
  for (std::size_t i = 0; i < characters.size(); ++i) (i < kOwnerCodeLength ? parts.xz : parts.xh) += characters[i];
  return parts;
}

void CxhcxController::submit(ui::Sender) {
  resignInOrder({cxhText, yzmText});
  const std::string number = readField(cxhText);
  const std::string code = readField(yzmText);
  // The number is checked before the code, so with both empty the number is asked for first;
  // nothing is sent and no overlay appears until both pass.
  if (!requireText(number, flag == 0 ? kMissingCar : kMissingBox)) return;
  if (!requireText(code, kMissingCode)) return;

  auto overlay = showOverlay(kOverlayText);
  const std::string portal = base::Settings::shared().freightPortalBase();
  auto self = ui::shared(this);
  // The kind is settled here, before sending, so switching the control while waiting does not
  // change which handler takes the answer.
  if (flag == 0) {
    HttpParameters parameters{{"carNo", number}, {"hph", ""}, {"QUERY_CAPTCA", code}};
    HttpClient::shared()
        .request(HttpMethod::GET, portal + kCarQueryPath, parameters)
        ->onJson([self, overlay, number](HttpResult<JsonValue> result) { self->handleCarAnswer(result, overlay, number); });
    return;
  }
  const ContainerNumberParts parts = splitContainerNumber(number);
  HttpParameters parameters{{"xz", parts.xz}, {"xh", parts.xh}, {"QUERY_CAPTCA", code}};
  HttpClient::shared()
      .request(HttpMethod::GET, portal + kBoxQueryPath, parameters)
      ->onJson([self, overlay, number](HttpResult<JsonValue> result) { self->handleBoxAnswer(result, overlay, number); });
}

void CxhcxController::refreshYzm() {
  auto self = ui::shared(this);
  HttpClient::shared()
      .request(HttpMethod::GET, base::Settings::shared().freightPortalBase() + kCaptchaPath)
      ->onData([self](const HttpRequest& request, const HttpResponse* response,
                      const std::optional<HttpRequest::Body>& body, const std::optional<HttpError>& error) {
        self->showCaptchaImage(request, response, body, error);
      });
}

void CxhcxController::tapHandler(ui::Sender) { refreshYzm(); }

void CxhcxController::showCaptchaImage(const HttpRequest&, const HttpResponse*,
                                       const std::optional<HttpRequest::Body>& body, const std::optional<HttpError>&) {
  // The body alone decides; the response and the error are not looked at.
  if (!body) return;
  if (auto image = yzmImg.lock()) image->setImage(ui::Image::fromData(*body));
}
