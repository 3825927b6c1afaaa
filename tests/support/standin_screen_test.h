#pragma once
// The fixture of the screen tests that talk HTTP: an in-process stand-in of
// the three outside hosts on free ports, every host setting pointed at it, and
// one screen from a storyboard on a navigation stack in the test's window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/recent_query_list.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/progress_overlay.h"
#include "platform/ui/storyboard.h"
#include "standin.h"
#include "support/ui_test.h"

namespace testsupport {

class StandinScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    server = standin::Server::start({});
    auto& settings = base::Settings::shared();
    settings.set(base::Settings::kFreightServiceHost, "127.0.0.1");
    settings.set(base::Settings::kFreightServiceJsonPort, std::to_string(server->jsonPort()));
    settings.set(base::Settings::kFreightServicePagePort, std::to_string(server->pagePort()));
    settings.set(base::Settings::kFreightPortalHost, "127.0.0.1:" + std::to_string(server->portalPort()));
    settings.set(base::Settings::kPriceQueryHost, "127.0.0.1:" + std::to_string(server->pricePort()));
  }
  void TearDown() override {
    HttpClient::shared().resetSessionForTesting();
    server->stop();
    UiTest::TearDown();
  }

  // Instantiates the scene, makes it the root of a new navigation stack in
  // the window and shows it; null when the scene is of another class.
  template <class Screen>
  std::shared_ptr<Screen> showScene(const std::string& storyboard, const std::string& scene) {
    auto screen = std::dynamic_pointer_cast<Screen>(ui::Storyboard::named(storyboard)->instantiateViewController(scene));
    if (!screen) return nullptr;
    nav = std::make_shared<ui::NavigationController>(screen);
    show(nav);
    return screen;
  }

  // Runs the event loop until `from` is no longer the top screen or no loading
  // overlay is up; the top screen as `Screen`, else null.
  template <class Screen>
  std::shared_ptr<Screen> waitForAnswer(const ui::ViewControllerPtr& from) {
    waitUntil([&] { return nav->topViewController() != from || answered(); });
    processEvents();
    return std::dynamic_pointer_cast<Screen>(nav->topViewController());
  }
  // True once no loading overlay is up (answer handlers hide it first).
  static bool answered() { return ProgressOverlay::visibleOverlays().empty(); }

  // The raw paths (with query) of the requests the stand-in received.
  std::vector<std::string> receivedPaths() const {
    std::vector<std::string> out;
    for (const auto& r : server->requests()) out.push_back(r.rawPath);
    return out;
  }
  // The recent numbers stored under a screen's key, in order.
  static std::vector<std::string> history(const std::string& key) {
    std::vector<std::string> out;
    if (auto entries = RecentQueryList(key).entries())
      for (const auto& e : *entries) out.push_back(e.value_or("<not a string>"));
    return out;
  }
  static standin::Response json(const std::string& body) {
    return {200, {{"Content-Type", "application/json"}}, body};
  }

  std::unique_ptr<standin::Server> server;
  std::shared_ptr<ui::NavigationController> nav;
};

}  // namespace testsupport
