// The settings and QR pages, and the scenes of storyboard "Main".
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/storyboard.h"
#include "shell/yytj_controller.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;

// Loads scenes of the main storyboard by identifier and checks them without the navigation shell
// around them. Controls are found by their text and tapped in the test window, and what their
// actions do is read from the captured console lines.
TEST_F(UiTest, TheShellAndInformationScenesLoadWithTheirOutletsConnected) {
  auto board = ui::Storyboard::named("Main");
  for (const auto& id : {"root", "check", "error", "yytj"}) {
    SCOPED_TRACE(id);
    auto screen = board->instantiateViewController(id);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->view());
    EXPECT_TRUE(board->unconnectedOutlets(id).empty());
  }
}

TEST_F(UiTest, TheUpdateButtonWritesItsLineEachTime) {
  auto check = ui::Storyboard::named("Main")->instantiateViewController("check");
  show(check);
  auto button = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(check->view(), "检查更新"));
  ASSERT_TRUE(button);
  tap(button);
  tap(button);
  // Comparing the whole list shows that each of the two taps wrote exactly one line and nothing
  // else was written.
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"检查更新", "检查更新"}));
}

TEST_F(UiTest, TheQrPageShowsItsPictureAndCaptionOnWhite) {
  auto page = std::dynamic_pointer_cast<YytjController>(ui::Storyboard::named("Main")->instantiateViewController("yytj"));
  ASSERT_TRUE(page);
  show(page);
  EXPECT_EQ(page->view()->backgroundColor(), ui::Color::white());
  // The outlets are weak, so they are locked; a null result would mean an outlet that is not
  // connected or a view that is gone.
  ASSERT_TRUE(page->ermImg.lock());
  ASSERT_TRUE(page->showText.lock());
  EXPECT_FALSE(page->showText.lock()->text().empty());
  auto control = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(page->view(), "二维码图片"));
  ASSERT_TRUE(control);
  tap(control);  // wired to test:, which does nothing
  // An empty console shows that the tap set off no output.
  EXPECT_TRUE(consoleLines().empty());
}

}  // namespace
