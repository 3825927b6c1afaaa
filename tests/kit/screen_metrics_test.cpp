// The widths of the history header, taken once from the main screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/screen_metrics.h"
#include "platform/ui/screen.h"

namespace {

TEST(ScreenMetricsTest, DividerWidthRule) {
  EXPECT_DOUBLE_EQ(dividerWidthFor(320), 122.5);
  EXPECT_DOUBLE_EQ(dividerWidthFor(375), 150);
}

// Each case runs in a fresh process, so the first use is the one under test.
class ScreenMetricsFirstUse : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(ScreenMetricsFirstUse, TakesTheScreenWidthOnFirstUseAndKeepsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto [width, divider] = GetParam();
  EXPECT_EXIT(
      {
        ui::Screen::main().setBoundsForTesting(ui::Rect(0, 0, width, 667));
        bool first = dividerWidth() == divider && screenWidth() == width;
        ui::Screen::main().setBoundsForTesting(ui::Rect(0, 0, 667, width));  // rotated
        bool kept = dividerWidth() == divider && screenWidth() == width;
        std::exit(first && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenMetricsFirstUse,
                         ::testing::Values(std::make_pair(320.0, 122.5), std::make_pair(375.0, 150.0)));

}  // namespace
