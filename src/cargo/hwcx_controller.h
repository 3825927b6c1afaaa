#pragma once
// The cargo query: the user picks the kind of number (waybill or demand
// number), types it and the four-digit code shown beside it, and taps search.
// One GET goes to the freight service; a waybill answer opens the waybill
// detail screen, a demand answer the demand-number detail screen. The
// numbers queried successfully are listed under the search button (key
// "ydcx", both kinds together).
//
// Scene "ydcx" of storyboard "One".
#include <memory>
#include <string>

#include "kit/create_code.h"
#include "kit/query_screen.h"
#include "platform/net/http_result.h"
#include "platform/net/json_value.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/text_field.h"

class ProgressOverlay;

class HwcxController : public QueryScreen {
 public:
  HwcxController();

  // The query kind: 0 waybill number, 1 demand number; set only by changeType.
  long flag = 0;
  std::weak_ptr<ui::SegmentedControl> queryType;
  std::weak_ptr<ui::Button> searchButton;
  std::weak_ptr<ui::Label> ydhLabel;
  std::weak_ptr<ui::TextField> ydhText;
  std::weak_ptr<ui::TextField> yzmText;
  std::weak_ptr<ui::ImageView> yzmImg;
  CreateCode yzm;

  void viewDidLoad() override;
  void touchesEnded() override;
  void renewVerificationCode() override;

  // The search button: checks the input, then sends the query of the kind.
  void submit(ui::Sender sender);
  // The kind control changed: both fields are cleared, and the caption and
  // placeholder follow the kind.
  void changeType(ui::Sender sender);
  // A tap on the code picture: a new code.
  void tapHandler(ui::Sender sender);

  // The answer handlers; `number` is the trimmed number that was sent.
  void handleWaybillResponse(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                             const std::string& number);
  void handleDemandResponse(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                            const std::string& number);

  static constexpr const char* kHistoryKey = "ydcx";
  static constexpr const char* kWaybillCaption = "运单号码";
  static constexpr const char* kDemandCaption = "需求单号";
  static constexpr const char* kMissingWaybill = "请输入运单号";
  static constexpr const char* kMissingDemand = "请输入需求单号";
  static constexpr const char* kOverlayText = "加载中";
  static constexpr const char* kWaybillPath = "/hyService/ydh/";
  static constexpr const char* kDemandPath = "/hyService/sjid/";
};
