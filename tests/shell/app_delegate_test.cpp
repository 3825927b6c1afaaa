// The application delegate's data store at termination.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/paths.h"
#include "shell/app_delegate.h"
#include "support/ui_test.h"

namespace {

// Calls the launch and termination steps of the delegate by hand and looks at the store file, the
// object context and the console lines they leave. The file is made only at termination, so
// whatever a test wants to prepare on disk has to be in place before that call.
class AppDelegateTest : public testsupport::UiTest {};

TEST_F(AppDelegateTest, TerminationCreatesTheStoreSavesNothingAndSaysNothing) {
  AppDelegate delegate;
  EXPECT_TRUE(delegate.didFinishLaunchingWithOptions({{"k", "v"}}));
  std::string file = base::paths::documentsDirectory() + "/SingleViewCoreData.sqlite";
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is made at launch";
  delegate.applicationWillTerminate();
  EXPECT_TRUE(std::filesystem::exists(file));
  ASSERT_TRUE(delegate.managedObjectContext());
  EXPECT_FALSE(delegate.managedObjectContext()->hasChanges());
  EXPECT_TRUE(consoleLines().empty());
  // The parts are made once and kept.
  auto context = delegate.managedObjectContext();
  // A second termination must work with the context made by the first; the pointers are compared,
  // not the contents.
  delegate.applicationWillTerminate();
  EXPECT_EQ(delegate.managedObjectContext(), context);
}

TEST_F(AppDelegateTest, AStoreThatCannotBeAddedIsReportedAndTheAppGoesOn) {
  AppDelegate delegate;
  std::string blocked = tempDir() + "/blocked";
  // Must exist before termination tries to make the store there.
  std::filesystem::create_directories(blocked + "/SingleViewCoreData.sqlite");  // a folder where the file goes
  delegate.setApplicationDocumentsDirectory(blocked);
  delegate.applicationWillTerminate();
  ASSERT_EQ(consoleLines().size(), 1u);
  // With 0 as its last position, rfind() only matches at the very start of the line.
  EXPECT_EQ(consoleLines()[0].rfind("Unresolved error ", 0), 0u);
  EXPECT_NE(consoleLines()[0].find("YOUR_ERROR_DOMAIN"), std::string::npos);
  EXPECT_NE(consoleLines()[0].find("9999"), std::string::npos);
}

}  // namespace
