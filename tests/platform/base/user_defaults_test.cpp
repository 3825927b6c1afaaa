/*
 * Checks how the defaults store loads, changes and saves defaults.json in the data directory. The
 * tests work on the shared instance from standard(); reset() drops it without saving, so the next
 * standard() reads the file again, as after a restart. Changes reach the disk only through
 * synchronize(). Console output is captured, so a test can count the lines reported for a damaged
 * file or a failed write.
 */
#include "platform/base/user_defaults.h"

#include "platform/base/console.h"
#include "platform/base/paths.h"
#include "scoped_xdg_home.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using base::DefaultsArray;
using base::DefaultsValue;
using base::UserDefaults;

// The members are constructed before SetUp() and destroyed after TearDown(), so both resets run
// while home_ and console_ exist and no store instance passes from one test to the next.
class BaseUserDefaults : public testing::Test {
 protected:
  void SetUp() override { UserDefaults::reset(); }
  void TearDown() override { UserDefaults::reset(); }

  std::string filePath() const { return base::paths::dataDirectory() + "/defaults.json"; }
  // Directories are listed too, because one test puts a directory where the file should be and
  // expects it to be set aside under the same name pattern.
  QStringList damagedCopies() const {
    return QDir(QString::fromStdString(base::paths::dataDirectory()))
        .entryList({"defaults.json.damaged-*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
  static std::string readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }

  ScopedXdgHome home_;
  base::ConsoleCapture console_;
};

TEST_F(BaseUserDefaults, ValuesSurviveARestart) {
  UserDefaults& defaults = UserDefaults::standard();
  EXPECT_EQ(defaults.filePath(), filePath());
  EXPECT_FALSE(defaults.valueForKey("phone"));
  defaults.setObject("phone", std::string("13800000000"));
  defaults.setObject("recent", DefaultsArray{"货票 1", "货票 2"});
  ASSERT_TRUE(defaults.synchronize());

  UserDefaults::reset();
  UserDefaults& again = UserDefaults::standard();
  EXPECT_EQ(again.valueForKey("phone"), DefaultsValue(std::string("13800000000")));
  EXPECT_EQ(again.valueForKey("recent"), DefaultsValue(DefaultsArray{"货票 1", "货票 2"}));
  EXPECT_TRUE(console_.lines().empty());
}

TEST_F(BaseUserDefaults, UnsynchronizedChangesAreNotWritten) {
  UserDefaults::standard().setObject("a", std::string("1"));
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  UserDefaults::standard().setObject("a", std::string("2"));
  // Drops "2", which lived only in memory; the file still holds the "1" saved above.
  UserDefaults::reset();
  EXPECT_EQ(UserDefaults::standard().valueForKey("a"), DefaultsValue(std::string("1")));
}

TEST_F(BaseUserDefaults, ADamagedFileIsKeptAsideAndTheAppStartsEmpty) {
  // JSON cut off inside a string, valid JSON whose top level is an array instead of an object, and
  // a file of zero bytes.
  const std::string damaged[] = {"{\"phone\": \"138", "[\"a\", \"b\"]", ""};
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    ScopedXdgHome::writeFile(filePath(), damaged[i]);
    UserDefaults::reset();
    console_.clear();
    EXPECT_FALSE(UserDefaults::standard().valueForKey("phone"));
    EXPECT_EQ(console_.lines().size(), 1u);
    // The load moves the damaged file away rather than copying it, so the path is free before
    // anything is saved.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(filePath())));
    // Every damaged file is kept, also two within the same second.
    const QStringList copies = damagedCopies();
    // Copies pile up over the rounds: one after i = 0, three after i = 2.
    ASSERT_EQ(copies.size(), static_cast<int>(i + 1));
    // The listing does not tell which copy belongs to this round, so the copies are searched by
    // content.
    bool found = false;
    for (const QString& name : copies)
      found |= readFile(QString::fromStdString(base::paths::dataDirectory()) + "/" + name) == damaged[i];
    EXPECT_TRUE(found) << damaged[i];
  }
  UserDefaults::standard().setObject("phone", std::string("139"));
  ASSERT_TRUE(UserDefaults::standard().synchronize());
  EXPECT_EQ(damagedCopies().size(), 3);
}

TEST_F(BaseUserDefaults, AFileThatCannotBeReadIsKeptAsideToo) {
  // A directory at this path cannot be read as a file, whichever user runs the test.
  QDir().mkpath(QString::fromStdString(filePath()));
  EXPECT_FALSE(UserDefaults::standard().valueForKey("x"));
  EXPECT_EQ(console_.lines().size(), 1u);
  EXPECT_EQ(damagedCopies().size(), 1);
  // The save can only succeed because the directory was moved out of the way by the load.
  UserDefaults::standard().setObject("x", std::string("y"));
  EXPECT_TRUE(UserDefaults::standard().synchronize());
}

TEST_F(BaseUserDefaults, ForeignValuesAreWrittenBackAndOtherArrayItemsBecomeNull) {
  ScopedXdgHome::writeFile(filePath(),
                           R"({"list": ["a", 7, null, "b"], "count": 3, "nested": {"k": [true]}, "old": 1})");
  UserDefaults& defaults = UserDefaults::standard();
  // Items that are not strings keep their place as empty entries, so "b" stays at index 3.
  EXPECT_EQ(defaults.valueForKey("list"), DefaultsValue(DefaultsArray{"a", std::nullopt, std::nullopt, "b"}));
  EXPECT_FALSE(defaults.valueForKey("count"));  // not a string or an array
  defaults.setObject("old", std::string("now a string"));
  ASSERT_TRUE(defaults.synchronize());

  // Compared as parsed objects, so key order and white space in the file do not matter.
  const QJsonObject written = QJsonDocument::fromJson(QByteArray::fromStdString(
                                  readFile(QString::fromStdString(filePath()))))
                                  .object();
  // The 7 is lost because the list was loaded as a string array, while "count" and "nested" come
  // back unchanged although the store offers no value for "count".
  EXPECT_EQ(written, QJsonDocument::fromJson(R"({"list": ["a", null, null, "b"], "count": 3,
                                                "nested": {"k": [true]}, "old": "now a string"})")
                         .object());
}

TEST_F(BaseUserDefaults, AWriteThatFailsIsReportedAndReturnsFalse) {
  ScopedXdgHome::writeFile(home_.root() + "/blocked", "a file where the data folder should be");
  // The data directory would now lie below a regular file, so it cannot be created. This has to
  // come before the first standard() of the test, which creates the store.
  setenv("XDG_DATA_HOME", (home_.root() + "/blocked").c_str(), 1);
  UserDefaults::standard().setObject("a", std::string("1"));
  EXPECT_FALSE(UserDefaults::standard().synchronize());
  EXPECT_EQ(console_.lines().size(), 1u);
}

}  // namespace
