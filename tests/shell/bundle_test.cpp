// The whole bundle: every scene of every storyboard and every nib loads, and
// each outlet its class names is connected.
#include <gtest/gtest.h>

#include "platform/ui/bundle.h"
#include "platform/ui/nib.h"
#include "platform/ui/storyboard.h"
#include "support/ui_test.h"

namespace {

// Walks through the resource files that the bundle lists and loads everything in them, so a newly
// added storyboard or nib is covered without a change here. File names are cut to their stems, the
// objects are loaded by that name, and the names of unconnected outlets are compared with an empty
// list, so that a failure prints the missing ones.
class BundleTest : public testsupport::UiTest {};

// Cuts at the last dot, so "a.b.json" gives "a.b"; a name without a dot comes back whole.
std::string stem(const std::string& file) { return file.substr(0, file.rfind('.')); }

TEST_F(BundleTest, TheThreeStoryboardsAndTheInitialSceneExist) {
  for (const char* name : {"Main", "One", "Two"}) EXPECT_NO_THROW(ui::Storyboard::named(name)) << name;
  auto main = ui::Storyboard::named(ui::Bundle::main().mainStoryboardName());
  EXPECT_EQ(main->name(), "Main");
  EXPECT_TRUE(main->instantiateInitialViewController());
}

TEST_F(BundleTest, EverySceneLoadsWithAllItsOutletsConnected) {
  auto files = ui::Bundle::main().filesIn("storyboards");
  // With no files the loop would check nothing and still pass.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    auto board = ui::Storyboard::named(stem(file));
    for (const auto& id : board->sceneIdentifiers()) {
      SCOPED_TRACE(board->name() + " / " + id);
      auto controller = board->instantiateViewController(id);
      ASSERT_TRUE(controller);
      EXPECT_TRUE(controller->view());
      EXPECT_EQ(board->unconnectedOutlets(id), std::vector<std::string>{});
    }
  }
}

TEST_F(BundleTest, EveryNibLoadsWithAllItsOutletsConnected) {
  for (const auto& file : ui::Bundle::main().filesIn("nibs")) {
    SCOPED_TRACE(file);
    auto nib = ui::Nib::named(stem(file));
    EXPECT_TRUE(nib->instantiate());
    EXPECT_EQ(nib->unconnectedOutlets(), std::vector<std::string>{});
  }
}

}  // namespace
