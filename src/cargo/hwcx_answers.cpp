// The two answer handlers of the cargo query.
#include "cargo/demand_answer.h"
#include "cargo/hwcx_controller.h"
#include "cargo/hwcx_detail_controller.h"
#include "cargo/sjh_detail_view_controller.h"
#include "cargo/waybill_summary.h"
#include "kit/detail_push.h"
#include "platform/base/console.h"
#include "platform/ui/storyboard.h"

// Nothing is remembered or shown unless takeAnswer accepts the result; the number enters the
// history once the summary is built.
void HwcxController::handleWaybillResponse(const HttpResult<JsonValue>& result,
                                           const std::shared_ptr<ProgressOverlay>& overlay, const std::string& number) {
  if (!takeAnswer(overlay, result)) return;
  const JsonValue answer = JsonValue::wrap(result.value());
  base::console("Waybill answer: " + answer.toString());
  WaybillSummary summary = WaybillSummary::build(answer);
  rememberNumber(number);

  // The cast gives null when the scene holds another class; the push is then skipped, but the
  // steps around it still run.
  auto detail = std::dynamic_pointer_cast<HwcxDetailController>(
      ui::Storyboard::named("One")->instantiateViewController("hwcxDetail"));
  if (detail) {
    // All values are set before the push, because the detail screen copies the header values into
    // its labels once, when its view loads.
    detail->YYH = summary.YYH;
    detail->YDH = summary.YDH;
    detail->DQZT = summary.DQZT;
    detail->FZ = summary.FZ;
    detail->DZ = summary.DZ;
    detail->List = std::move(summary.List);
    DetailPush::push(*this, detail);
  }
  renewVerificationCode();
}

void HwcxController::handleDemandResponse(const HttpResult<JsonValue>& result,
                                          const std::shared_ptr<ProgressOverlay>& overlay, const std::string& number) {
  if (!takeAnswer(overlay, result)) return;
  rememberNumber(number);
  auto records = demandRecords(result.value());
  // Only a wrong shape ends here. An empty array is still a list and opens a screen with blank
  // values and no rows.
  if (!records) {
    reportFailure("the demand answer is no list of text records");
    return;
  }
  auto detail = std::make_shared<SJHDetailViewController>();
  detail->List = std::move(*records);
  DetailPush::push(*this, detail);
}
