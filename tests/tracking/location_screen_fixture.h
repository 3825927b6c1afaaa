#pragma once
// The location query screen on a navigation stack, talking HTTP to an
// in-process stand-in whose portal serves real code images with a session.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/alert_view.h"
#include "support/standin_screen_test.h"
#include "tracking/cxhcx_controller.h"
#include "tracking/location_result_page.h"

class LocationScreenTest : public testsupport::StandinScreenTest {
 protected:
  static constexpr const char* kCaptchaPath = "/gateway/DzswNewD2D/Dzsw/security/jcaptcha.jpg";
  static constexpr const char* kCarPath = "/gateway/DzswNewD2D/Dzsw/action/ChcxAction_queryHwzzInfo";
  static constexpr const char* kBoxPath = "/gateway/DzswNewD2D/Dzsw/action/ChcxAction_queryXhInfo";

  void SetUp() override {
    StandinScreenTest::SetUp();
    screen = showScene<CxhcxController>("Two", "cxhcx");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitUntil([&] { return codeImage() && codeImage()->name().empty(); }))
        << "the portal's first code image arrives";
  }

  ui::TextFieldPtr numberField() const { return screen->cxhText.lock(); }
  ui::TextFieldPtr codeField() const { return screen->yzmText.lock(); }
  ui::ImagePtr codeImage() const { return screen->yzmImg.lock()->image(); }
  void chooseContainerKind() { screen->queryType.lock()->tapSegment(1); }
  void chooseCarKind() { screen->queryType.lock()->tapSegment(0); }

  // The code on the image the portal served last (this test's app is its
  // only client).
  std::string shownCode() const { return server->lastIssuedPortalCode().value_or(""); }

  // Types the number and the code (by default the one shown) and taps search.
  void query(const std::string& number, const std::optional<std::string>& code = std::nullopt) {
    type(numberField(), number);
    type(codeField(), code.value_or(shownCode()));
    tap(screen->SearchButton.lock());
  }
  // The result page after a push, else null once the answer was handled.
  template <class Page>
  std::shared_ptr<Page> waitForAnswer() {
    return StandinScreenTest::waitForAnswer<Page>(screen);
  }
  // Runs the event loop until the code image is another than `before`.
  bool waitForImageOtherThan(const ui::ImagePtr& before) {
    return waitUntil([&] { return codeImage() != before; });
  }

  // The requests the portal received on a path, oldest first.
  std::vector<standin::ReceivedRequest> requestsTo(const std::string& path) const {
    std::vector<standin::ReceivedRequest> out;
    for (auto& r : server->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  std::size_t captchaFetches() const { return requestsTo(kCaptchaPath).size(); }
  // The one query the portal received on a path.
  standin::ReceivedRequest onlyQueryTo(const std::string& path) const {
    auto received = requestsTo(path);
    EXPECT_EQ(received.size(), 1u) << path;
    return received.empty() ? standin::ReceivedRequest{} : received.front();
  }

  static std::vector<std::string> history() { return StandinScreenTest::history(CxhcxController::kHistoryKey); }
  static std::string textOf(const std::shared_ptr<LocationResultPage>& page) {
    return page ? page->resultLabel->text() : "<no page>";
  }

  std::shared_ptr<CxhcxController> screen;
};
