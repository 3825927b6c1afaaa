/*
 * Opens one capture inside another: a line written while both live must reach both, the inner one
 * must miss earlier lines, and clear() must empty a capture still in use.
 */
#include "platform/base/console.h"

#include <gtest/gtest.h>

namespace {

TEST(BaseConsole, NestedCapturesEachSeeEveryLineWhileAlive) {
  base::ConsoleCapture outer;
  base::console("first");
  {
    base::ConsoleCapture inner;
    base::console("second");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"second"});
  }
  base::console("third");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(outer.contains("second"));
  EXPECT_FALSE(outer.contains("fourth"));
  outer.clear();
  EXPECT_TRUE(outer.lines().empty());
}

}  // namespace
