/*
 * Checks two typed values, sends them in one GET to the freight service and opens the track list
 * with the steps read from the answer. queryOP starts the request and handleTrackResponse ends it.
 * They share the progress overlay, passed on through the callback, and Detail, which is emptied
 * before the request and filled from the answer.
 */
#include "tracking/slgj_controller.h"

#include "kit/detail_push.h"
#include "kit/keyboard_dismissal.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/ui/class_registry.h"
#include "tracking/acceptance_steps.h"
#include "tracking/track_detail_view_controller.h"

UI_REGISTER_CLASS(SlgjController,
                  .outlet("queryButton", &SlgjController::queryButton)
                  .outlet("slhText", &SlgjController::slhText)
                  .outlet("sjhText", &SlgjController::sjhText)
                  .action("queryOP:", &SlgjController::queryOP))

SlgjController::SlgjController() : QueryScreen(kHistoryKey) {}

void SlgjController::viewDidLoad() {
  QueryScreen::viewDidLoad();
  DetailPush::setBackItem(*this);
  setUpValidationAlert();
  layOutRecentQueryHeader(queryButton, slhText);
}

void SlgjController::touchesEnded() { resignInOrder({slhText, sjhText}); }

void SlgjController::queryOP(ui::Sender) {
  const std::string slh = readField(slhText);
  const std::string sjh = readField(sjhText);
  // The || stops at the first failed check, so with both fields empty only the acceptance number
  // is asked for.
  if (!requireText(slh, kMissingAcceptance) || !requireText(sjh, kMissingMobile)) return;

  auto overlay = showOverlay(kOverlayText);
  Detail.clear();
  // Each value is one path segment, whatever it holds ("/", "?", "#", spaces).
  const std::string url = base::Settings::shared().freightServiceJsonBase() + kTrackPath +
                          base::text::percentEncodePathSegment(slh) + "/" +
                          base::text::percentEncodePathSegment(sjh);
  // The callback holds a strong reference, so the controller still exists when a late answer
  // arrives.
  auto self = ui::shared(this);
  HttpClient::shared().request(HttpMethod::GET, url)->onJson([self, overlay, slh](HttpResult<JsonValue> result) {
    self->handleTrackResponse(result, overlay, slh);
  });
}

void SlgjController::handleTrackResponse(const HttpResult<JsonValue>& result,
                                         const std::shared_ptr<ProgressOverlay>& overlay, const std::string& slh) {
  if (!takeAnswer(overlay, result)) return;
  Detail = acceptanceSteps(JsonValue::wrap(result.value()));
  rememberNumber(slh);
  auto track = std::make_shared<TrackDetailViewController>();
  // A copy: a later query clears Detail without touching the rows of the list already pushed.
  track->List = Detail;
  DetailPush::pushKeepingBackItem(*this, track);
}
