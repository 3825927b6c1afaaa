#pragma once
// The cargo query screen on a navigation stack, talking HTTP to an
// in-process stand-in of the outside hosts on free ports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cargo/hwcx_controller.h"
#include "platform/ui/alert_view.h"
#include "support/standin_screen_test.h"

class CargoScreenTest : public testsupport::StandinScreenTest {
 protected:
  void SetUp() override {
    StandinScreenTest::SetUp();
    screen = showScene<HwcxController>("One", "ydcx");
    ASSERT_TRUE(screen);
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
    return StandinScreenTest::waitForAnswer<Screen>(screen);
  }
  static std::vector<std::string> history() { return StandinScreenTest::history(HwcxController::kHistoryKey); }

  std::shared_ptr<HwcxController> screen;
};
