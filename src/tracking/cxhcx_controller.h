#pragma once
// The location query: where a freight car or a freight container is. The user
// picks the kind of number, types it and the code shown in the freight
// portal's code image, and taps search. One GET goes to the portal, which
// checks the typed code against the image it served to this app's session
// (recognised by its cookie); the answer opens a result page with one text
// (a car answer the portal could not be read from brings an alert instead).
// Every answer brings a new code image. The numbers answered are listed under
// the search button (key "cxh", both kinds together).
//
// Scene "cxhcx" of storyboard "Two".
#include <memory>
#include <optional>
#include <string>

#include "kit/query_screen.h"
#include "platform/net/http_request.h"
#include "platform/net/http_result.h"
#include "platform/net/json_value.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/text_field.h"

class ProgressOverlay;

class CxhcxController : public QueryScreen {
 public:
  CxhcxController();

  // The query kind: 0 car number, 1 container number; set only by changeType.
  long flag = 0;
  // The last status sentence built from an answer on this screen, of either
  // kind; never cleared.
  std::string str;
  std::weak_ptr<ui::Button> SearchButton;
  std::weak_ptr<ui::SegmentedControl> queryType;
  std::weak_ptr<ui::TextField> cxhText;
  std::weak_ptr<ui::TextField> yzmText;
  std::weak_ptr<ui::ImageView> yzmImg;

  void viewDidLoad() override;
  void touchesEnded() override;
  // The code on this screen is the portal's image: a new one is fetched.
  void renewVerificationCode() override { refreshYzm(); }

  // The kind control changed: the number field is emptied and its
  // placeholder follows the kind; the code and its image stay.
  void changeType(ui::Sender sender);
  // The search button: checks the input, then sends the query of the kind.
  void submit(ui::Sender sender);
  // Fetches a new code image from the portal. Nothing waits for it; several
  // fetches may be in flight, and the image of the last answer stays.
  void refreshYzm();
  // A tap on the code image.
  void tapHandler(ui::Sender sender);

  // The answer of a code-image fetch: shows the image. A failed fetch keeps
  // the old image; bytes that are no image leave the view empty.
  void showCaptchaImage(const HttpRequest& request, const HttpResponse* response,
                        const std::optional<HttpRequest::Body>& body, const std::optional<HttpError>& error);

  // The answer handlers; `number` is the trimmed number as typed (for a
  // container the whole number, not its two halves).
  void handleCarAnswer(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                       const std::string& number);
  void handleBoxAnswer(const HttpResult<JsonValue>& result, const std::shared_ptr<ProgressOverlay>& overlay,
                       const std::string& number);

  // The parameters "xz" (the owner code) and "xh" (the rest) of a container
  // number: it is split after its fourth character as the user sees them
  // (a letter with combining marks counts once). A number of fewer than four
  // characters goes whole into "xz", with "xh" empty.
  struct ContainerNumberParts {
    std::string xz, xh;
  };
  static ContainerNumberParts splitContainerNumber(const std::string& number);

  static constexpr const char* kHistoryKey = "cxh";
  static constexpr const char* kMissingCar = "请输入车号";
  static constexpr const char* kMissingBox = "请输入箱号";
  static constexpr const char* kOverlayText = "加载中...";
  static constexpr const char* kUnknownError = "出现未知错误！";
  static constexpr const char* kNoBoxStatus = "暂无您查询集装箱的最新状态";
  // The image address is fixed, its query included; the portal's session
  // decides which code it shows.
  static constexpr const char* kCaptchaPath = "/gateway/DzswNewD2D/Dzsw/security/jcaptcha.jpg?update=0.5214564455673099";
  static constexpr const char* kCarQueryPath = "/gateway/DzswNewD2D/Dzsw/action/ChcxAction_queryHwzzInfo";
  static constexpr const char* kBoxQueryPath = "/gateway/DzswNewD2D/Dzsw/action/ChcxAction_queryXhInfo";
  static constexpr std::size_t kOwnerCodeLength = 4;
};
