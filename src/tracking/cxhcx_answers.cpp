// The two answer handlers of the location query.
#include "kit/detail_push.h"
#include "tracking/cxhcx_controller.h"
#include "tracking/location_result_page.h"
#include "tracking/location_status_text.h"

namespace {

// The first status record of an answer, if it has any ("object" absent, not
// an array or empty: none).
std::optional<JsonValue> firstRecord(const JsonValue& answer) {
  auto records = answer.member("object").items();
  if (!records || records->empty()) return std::nullopt;
  return records->front();
}

template <class Page>
void pushResultPage(ui::ViewController& from, const std::string& text) {
  auto page = std::make_shared<Page>();
  page->result = text;
  DetailPush::pushKeepingBackItem(from, page);
}

}  // namespace

void CxhcxController::handleCarAnswer(const HttpResult<JsonValue>& result,
                                      const std::shared_ptr<ProgressOverlay>& overlay, const std::string& number) {
  if (!takeAnswer(overlay, result)) return;
  const JsonValue answer = JsonValue::wrap(result.value());
  const std::string success = answer.member("success").text();
  if (success == "false") {
    pushResultPage<ChResultViewController>(*this, answer.member("message").text());
  } else if (success == "true") {
    // A car without a record gets an empty page: the last sentence of this
    // screen belongs to another number.
    std::string shown;
    if (auto record = firstRecord(answer)) shown = str = carStatusText(*record);
    rememberNumber(number);
    pushResultPage<ChResultViewController>(*this, shown);
  } else {
    showValidationAlert(kUnknownError);
  }
  refreshYzm();
}

void CxhcxController::handleBoxAnswer(const HttpResult<JsonValue>& result,
                                      const std::shared_ptr<ProgressOverlay>& overlay, const std::string& number) {
  if (!takeAnswer(overlay, result)) return;
  const JsonValue answer = JsonValue::wrap(result.value());
  if (answer.member("success").text() == "false") {
    pushResultPage<XhResultViewController>(*this, answer.member("message").text());
  } else if (auto record = firstRecord(answer)) {
    str = boxStatusText(*record);
    rememberNumber(number);
    pushResultPage<XhResultViewController>(*this, str);
  } else {
    pushResultPage<XhResultViewController>(*this, kNoBoxStatus);
  }
  refreshYzm();
}
