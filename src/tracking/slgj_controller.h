#pragma once
// Acceptance tracking: the user types the acceptance number and the mobile
// number given with it and taps the query button. One GET goes to the freight
// service; its answer, the steps of the acceptance's track, opens the track
// list. The acceptance numbers queried successfully are listed under the
// query button (key "slgj"); the mobile number is never stored. The screen has
// no verification code.
//
// Scene "slgj" of storyboard "Main".
#include <memory>
#include <string>
#include <vector>

#include "kit/query_screen.h"
#include "kit/string_record.h"
#include "platform/net/http_result.h"
#include "platform/net/json_value.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"

class ProgressOverlay;

class SlgjController : public QueryScreen {
 public:
  SlgjController();

  // The steps of the last answer: emptied when a query is sent, filled by its
  // answer and handed to the track list.
  std::vector<StringRecord> Detail;
  std::weak_ptr<ui::Button> queryButton;
  std::weak_ptr<ui::TextField> slhText;
  std::weak_ptr<ui::TextField> sjhText;

  void viewDidLoad() override;
  void touchesEnded() override;

  // The query button: checks both fields, then sends the query.
  void queryOP(ui::Sender sender);
  // The answer handler; `slh` is the trimmed acceptance number that was sent.
  void handleTrackResponse(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                           const std::string& slh);

  static constexpr const char* kHistoryKey = "slgj";
  static constexpr const char* kMissingAcceptance = "请输入受理号码";
  static constexpr const char* kMissingMobile = "请输入手机号码";
  static constexpr const char* kOverlayText = "加载中...";
  static constexpr const char* kTrackPath = "/hyService/slid/";
};
