#pragma once
// The cargo query screen on a navigation stack, talking HTTP to an
// in-process stand-in of the freight service on free ports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cargo/hwcx_controller.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/progress_overlay.h"
#include "platform/ui/storyboard.h"
#include "standin.h"
#include "support/ui_test.h"

class CargoScreenTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    server = standin::Server::start({});
    base::Settings::shared().set(base::Settings::kFreightServiceHost, "127.0.0.1");
    base::Settings::shared().set(base::Settings::kFreightServiceJsonPort, std::to_string(server->jsonPort()));
    screen = std::dynamic_pointer_cast<HwcxController>(ui::Storyboard::named("One")->instantiateViewController("ydcx"));
    ASSERT_TRUE(screen);
    nav = std::make_shared<ui::NavigationController>(screen);
    show(nav);
  }
  void TearDown() override {
    HttpClient::shared().resetSessionForTesting();
    server->stop();
    UiTest::TearDown();
  }

  ui::TextFieldPtr numberField() const { return screen->ydhText.lock(); }
  ui::TextFieldPtr codeField() const { return screen->yzmText.lock(); }
  ui::ImagePtr codeImage() const { return screen->yzmImg.lock()->image(); }
  void chooseDemandKind() { screen->queryType.lock()->tapSegment(1); }

  // Types the number and the code shown (with `codePadding` around it) and
  // taps search.
  void query(const std::string& number, const std::string& codePadding = "") {
    type(numberField(), number);
    type(codeField(), codePadding + screen->yzm.changeString() + codePadding);
    tap(screen->searchButton.lock());
  }
  // The next screen after a push, else null once the answer was handled.
  template <class Screen>
  std::shared_ptr<Screen> waitForAnswer() {
    waitUntil([&] { return nav->topViewController() != screen || answered(); });
    processEvents();
    return std::dynamic_pointer_cast<Screen>(nav->topViewController());
  }
  // True once no loading overlay is up (the answer handler hides it first).
  static bool answered() { return ProgressOverlay::visibleOverlays().empty(); }

  std::vector<std::string> receivedPaths() const {
    std::vector<std::string> out;
    for (const auto& r : server->requests()) out.push_back(r.rawPath);
    return out;
  }
  static std::vector<std::string> history() {
    std::vector<std::string> out;
    if (auto entries = RecentQueryList(HwcxController::kHistoryKey).entries())
      for (const auto& e : *entries) out.push_back(e.value_or("<not a string>"));
    return out;
  }
  static standin::Response json(const std::string& body) {
    return {200, {{"Content-Type", "application/json"}}, body};
  }

  std::unique_ptr<standin::Server> server;
  std::shared_ptr<HwcxController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};
