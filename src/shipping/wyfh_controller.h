#pragma once
// The shipping-request form: the shipper says how to be addressed, gives a
// mobile number, the goods and the places of dispatch and arrival, types the
// four-digit code shown beside the code field, ticks the box that accepts the
// terms of service and submits. One POST goes to the freight service; the
// acceptance number it answers with is shown on the form itself, in
// `showResult`, until the form is closed or another success replaces it. A
// second button opens the terms page. The form keeps no recent list and
// pushes nothing after an answer.
//
// Scene "wyfh" of storyboard "Main".
#include <memory>
#include <string>

#include "kit/create_code.h"
#include "kit/input_screen.h"
#include "platform/net/http_result.h"
#include "platform/ui/geometry.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

class ProgressOverlay;

class WyfhController : public InputScreen, public ui::TextFieldDelegate {
 public:
  WyfhController();

  std::weak_ptr<ui::TextField> nameText;  // how to address the shipper
  std::weak_ptr<ui::TextField> sjhText;   // mobile number
  std::weak_ptr<ui::TextField> hwText;    // goods
  std::weak_ptr<ui::TextField> fhdText;   // place of dispatch
  std::weak_ptr<ui::TextField> shdText;   // place of arrival
  std::weak_ptr<ui::TextField> yzmText;   // the typed verification code
  std::weak_ptr<ui::ImageView> yzmImg;
  // The result line, the one outlet the form holds strongly.
  std::shared_ptr<ui::Label> showResult;
  // True while the terms box is ticked.
  bool flag = false;
  // The rectangle of the field being edited, in the form's view.
  ui::Rect frame;
  CreateCode yzm;

  void viewDidLoad() override;
  // A touch on the background closes the keyboard: all six fields resign.
  void touchesEnded() override;
  void renewVerificationCode() override;

  // The submit button: checks the input, then posts the request.
  void submit(ui::Sender sender);
  // The terms box: ticks or unticks it.
  void checkBox(ui::Sender sender);
  // The terms button: pushes the terms page.
  void serviceOP(ui::Sender sender);
  // A tap on the code picture: a new code.
  void tapHandler(ui::Sender sender);

  // A field low on the form moves the view up, so that the keyboard does not
  // cover it; the view goes back to the top when editing ends.
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // The answer handler of the POST.
  void handleSubmitResponse(const HttpResult<std::string>& result, const std::shared_ptr<ProgressOverlay>& overlay);

  static constexpr const char* kMissingName = "请输入称呼";
  static constexpr const char* kMissingMobile = "请输入手机号";
  static constexpr const char* kMissingGoods = "请输入货物名称";
  static constexpr const char* kMissingFrom = "请输入发货地点";
  static constexpr const char* kMissingTo = "请输入到达地点";
  static constexpr const char* kTermsNotAccepted = "您需同意服务条款";
  static constexpr const char* kOverlayText = "加载中...";
  static constexpr const char* kFormPath = "/kpxt/dsxt.asmx/addFhxqOut";
  static constexpr const char* kBoxImage = "2_1";
  static constexpr const char* kTickedBoxImage = "2_2";
  // The keyboard's height, as the form reckons with it.
  static constexpr double kKeyboardAllowance = 235;
  static constexpr double kMoveDuration = 0.3;
};
