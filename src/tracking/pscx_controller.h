#pragma once
// The delivery query: the user types a waybill number and the four-digit code
// shown beside it and taps search. One GET asks the freight service for the
// waybill's delivery orders; an answer that lists them (even none) is
// recorded under "pscx" and opens the delivery detail screen.
//
// Scene "pscx" of storyboard "Two".
#include <memory>
#include <string>

#include "kit/create_code.h"
#include "kit/query_screen.h"
#include "platform/net/http_result.h"
#include "platform/net/json_value.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/text_field.h"

class ProgressOverlay;

class PscxController : public QueryScreen {
 public:
  PscxController();

  CreateCode yzm;
  std::weak_ptr<ui::Button> searchButton;
  std::weak_ptr<ui::TextField> ydhText;
  std::weak_ptr<ui::TextField> yzmText;
  std::weak_ptr<ui::ImageView> yzmImg;

  void viewDidLoad() override;
  void touchesEnded() override;
  void renewVerificationCode() override;

  // The search button: checks the input, then sends the query.
  void submit(ui::Sender sender);
  // A tap on the code picture: a new code.
  void tapHandler(ui::Sender sender);

  // The answer handler; `number` is the trimmed number that was sent.
  void handleDeliveryResponse(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                              const std::string& number);

  static constexpr const char* kHistoryKey = "pscx";
  static constexpr const char* kMissingWaybill = "请输入运单号";
  static constexpr const char* kOverlayText = "加载中...";
  static constexpr const char* kDeliveryPath = "/hyService/psid/";
};
