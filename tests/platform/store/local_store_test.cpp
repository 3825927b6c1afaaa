/*
 * Adds an SQLite store for a model to a coordinator and checks the file it leaves, the errors it
 * returns and the model descriptions it can be built from. A model is loaded first, a coordinator
 * is built on it, the store is added by path, and a context is then attached to the coordinator.
 * Failures come back as optional errors, so an empty optional means success. The fixture points
 * the data folder at a temporary directory, which keeps the files of one test away from the next.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/paths.h"
#include "platform/store/managed_object_context.h"

namespace {

// The app's model file, as the bundle holds it.
std::string modelFile() {
  // Goes up three folders from this source file, tests/platform/store, to the root that holds
  // resources. It uses the path the compiler was given, so the source tree must still be there
  // when the test runs.
  return (std::filesystem::path(__FILE__).parent_path() / "../../../resources/Karvoapp.json").string();
}

std::string describe(const std::optional<store::Error>& error) {
  return error ? error->description() + " " + error->userInfoDescription() : "no error";
}

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataHome_.isValid());
    // Must run before documentsDirectory() is asked for; the final 1 replaces a value already set
    // in the environment.
    setenv("XDG_DATA_HOME", dataHome_.path().toUtf8().constData(), 1);
  }
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }
  QTemporaryDir dataHome_;
};

TEST_F(LocalStoreTest, AddingTheStoreCreatesItsFileAndSavingWritesNothing) {
  auto model = store::ManagedObjectModel::fromFile(modelFile());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "Karvoapp");

  const std::string path = base::paths::documentsDirectory() + "/SingleViewCoreData.sqlite";
  // Without this check, a file left from before would let the later existence check pass though
  // nothing was created.
  ASSERT_FALSE(std::filesystem::exists(path));
  auto coordinator = std::make_shared<store::PersistentStoreCoordinator>(model);
  const auto added = coordinator->addSqliteStore(path);
  EXPECT_FALSE(added.has_value()) << describe(added);
  EXPECT_TRUE(std::filesystem::exists(path));

  store::ManagedObjectContext context(store::ConcurrencyType::MainQueue);
  context.setPersistentStoreCoordinator(coordinator);
  // No object was inserted, so there is nothing to write, and save() must still report success.
  EXPECT_FALSE(context.hasChanges());
  EXPECT_FALSE(context.save().has_value());

  // The file is an SQLite database that names its model; adding it again works.
  coordinator.reset();
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error here, not a new empty database.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM store_metadata WHERE key = 'model'", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "Karvoapp");
  // The column text belongs to the statement, so it is compared before this call. The statement
  // must also be finalized before closing, or sqlite3_close reports busy and leaves the connection
  // open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  const auto again = store::PersistentStoreCoordinator(model).addSqliteStore(path);
  EXPECT_FALSE(again.has_value()) << describe(again);
}

TEST_F(LocalStoreTest, StoreThatCannotBeAddedGivesAnSqliteError) {
  auto model = store::ManagedObjectModel::fromJson(R"({"name": "Karvoapp", "entities": []})");
  ASSERT_NE(model, nullptr);
  const std::string notADatabase = dataHome_.path().toStdString() + "/garbage.sqlite";
  // The temporary stream closes at the end of this statement, so all 4096 bytes are in the file
  // before SQLite opens it. They do not begin with an SQLite header.
  std::ofstream(notADatabase) << std::string(4096, 'x');
  // Two different failures: the first file cannot be created because its folders are missing, the
  // second exists but is no database.
  for (const std::string& path : {dataHome_.path().toStdString() + "/no/such/folder/s.sqlite", notADatabase}) {
    store::PersistentStoreCoordinator coordinator(model);
    const auto error = coordinator.addSqliteStore(path);
    ASSERT_TRUE(error.has_value()) << path;
    EXPECT_EQ(error->domain, store::kSqliteErrorDomain);
    EXPECT_NE(error->code, 0);
    EXPECT_EQ(error->userInfo.at(store::kFilePathKey), path);
  }
}

TEST_F(LocalStoreTest, ModelDescriptionsThatAreNoModel) {
  // In turn: no JSON at all, an array at the top, an object without entities, entities that are
  // not a list, and an entity whose name is a number.
  for (const char* json : {"", "[]", "{}", R"({"entities": {}})", R"({"entities": [{"name": 1}]})"}) {
    EXPECT_EQ(store::ManagedObjectModel::fromJson(json), nullptr) << json;
  }
  EXPECT_EQ(store::ManagedObjectModel::fromFile(dataHome_.path().toStdString() + "/missing.json"), nullptr);
  auto model = store::ManagedObjectModel::fromJson(R"({"name": "M", "entities": [{"name": "Car"}]})");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "M");
}

TEST(StoreError, DescriptionsForTheConsoleLine) {
  // Has no user info, so its printed form ends after the code, with no quoted description.
  auto underlying = std::make_shared<store::Error>(store::Error{store::kSqliteErrorDomain, 14, {}, nullptr});
  store::Error error{"YOUR_ERROR_DOMAIN",
                     9999,
                     {{store::kLocalizedDescriptionKey, "Failed to initialize the application's saved data"},
                      {store::kLocalizedFailureReasonKey, "There was an error creating or loading the application's saved data."}},
                     underlying};
  EXPECT_EQ(error.description(),
            "Error Domain=YOUR_ERROR_DOMAIN Code=9999 \"Failed to initialize the application's saved data\"");
  EXPECT_EQ(error.userInfoDescription(),
            "{localizedDescription = \"Failed to initialize the application's saved data\"; "
            "localizedFailureReason = \"There was an error creating or loading the application's saved data.\"; "
            "underlyingError = Error Domain=store.SQLite Code=14}");
}

}  // namespace
