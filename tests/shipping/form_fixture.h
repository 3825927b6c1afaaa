#pragma once
// The shipping-request form on a navigation stack, posting to an in-process
// stand-in of the freight service on free ports.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/alert_view.h"
#include "platform/ui/button.h"
#include "shipping/wyfh_controller.h"
#include "support/standin_screen_test.h"

// What a shipper types into the five text fields.
struct ShippingForm {
  std::string name = "张先生", mobile = "13912345678", goods = "袋装化肥", from = "曲靖市沾益区", to = "蒙自市";
};

// A fixed answer of the form endpoint.
inline standin::Response xmlAnswer(const std::string& body) {
  return {200, {{"Content-Type", "text/xml; charset=utf-8"}}, body};
}

class ShippingFormTest : public testsupport::StandinScreenTest {
 protected:
  void SetUp() override {
    StandinScreenTest::SetUp();
    // The stand-in files requests only with its access code.
    base::Settings::shared().set(base::Settings::kFormAccessCode, standin::kDefaultAccessCode);
    screen = showScene<WyfhController>("Main", "wyfh");
    ASSERT_TRUE(screen);
    box = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(screen->view(), kBoxCaption));
    submitButton = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(screen->view(), "提交"));
    termsButton = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(screen->view(), "服务条款"));
    ASSERT_TRUE(box && submitButton && termsButton);
  }

  // Shows the home screen and taps its grid button "我要发货"; the form it
  // opens becomes `screen`. The home screen, or null when no form opened.
  ui::ViewControllerPtr openFormFromHome() {
    auto home = showScene<ui::ViewController>("Main", "homePage");
    if (!home) return nullptr;
    tap(testsupport::findView(home->view(), "我要发货"));
    processEvents();
    auto form = std::dynamic_pointer_cast<WyfhController>(nav->topViewController());
    if (!form) return nullptr;
    screen = form;
    box = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(form->view(), kBoxCaption));
    submitButton = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(form->view(), "提交"));
    termsButton = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(form->view(), "服务条款"));
    return box && submitButton && termsButton ? home : nullptr;
  }

  // Puts the texts into the five fields and the code shown into the code field.
  void fill(const ShippingForm& form = ShippingForm()) {
    screen->nameText.lock()->setText(form.name);
    screen->sjhText.lock()->setText(form.mobile);
    screen->hwText.lock()->setText(form.goods);
    screen->fhdText.lock()->setText(form.from);
    screen->shdText.lock()->setText(form.to);
    enterShownCode();
  }
  void enterShownCode() { screen->yzmText.lock()->setText(screen->yzm.changeString()); }
  // Submits and waits until the answer was handled.
  void submitAndWait() {
    tap(submitButton);
    ASSERT_TRUE(waitUntil([] { return answered(); }));
    processEvents();
  }
  ui::ImagePtr codeImage() const { return screen->yzmImg.lock()->image(); }
  std::string result() const { return screen->showResult ? screen->showResult->text() : "<no label>"; }
  std::vector<standin::ReceivedRequest> formRequests() const {
    std::vector<standin::ReceivedRequest> out;
    for (const auto& r : server->requests())
      if (r.path == WyfhController::kFormPath) out.push_back(r);
    return out;
  }

  static constexpr const char* kBoxCaption = "我已阅读并同意服务条款";
  static constexpr const char* kSuccessPrefix = "受理成功!请牢记受理号:";

  std::shared_ptr<WyfhController> screen;
  ui::ButtonPtr box, submitButton, termsButton;
};
