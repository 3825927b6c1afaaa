/*
 * Checks that the folders are worked out from the environment at each call, so a variable changed
 * in mid-test shows in the next result, and that folder creation reports its outcome.
 */
#include "platform/base/paths.h"

#include "scoped_xdg_home.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(BasePaths, FollowTheXdgVariablesAtEachCall) {
  ScopedXdgHome home;
  EXPECT_EQ(base::paths::configDirectory(), home.root() + "/config/VelmoKarvo");
  EXPECT_EQ(base::paths::dataDirectory(), home.root() + "/data/VelmoKarvo");
  const std::string documents = base::paths::documentsDirectory();
  EXPECT_EQ(documents, home.root() + "/data/VelmoKarvo/Documents");
  // The temporary home starts empty, so the call itself has created this folder.
  EXPECT_TRUE(QFileInfo(QString::fromStdString(documents)).isDir());

  // Unset or relative XDG variables fall back to the home directory.
  unsetenv("XDG_CONFIG_HOME");
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(base::paths::configDirectory(), home.root() + "/.config/VelmoKarvo");
  EXPECT_EQ(base::paths::dataDirectory(), home.root() + "/.local/share/VelmoKarvo");
}

TEST(BasePaths, MakeDirectoriesReportsWhetherTheFolderExists) {
  ScopedXdgHome home;
  EXPECT_TRUE(base::paths::makeDirectories(home.root() + "/a/b/c"));
  // A folder that already exists counts as success.
  EXPECT_TRUE(base::paths::makeDirectories(home.root() + "/a/b/c"));
  ScopedXdgHome::writeFile(home.root() + "/file", "x");
  // A plain file in the middle of the path cannot hold a folder.
  EXPECT_FALSE(base::paths::makeDirectories(home.root() + "/file/sub"));
}

}  // namespace
