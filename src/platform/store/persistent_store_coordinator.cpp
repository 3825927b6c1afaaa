/*
 * Opens SQLite files as stores and holds the connections until the coordinator is destroyed.
 * Adding a store opens the file, creates the metadata table and records the model's name; only
 * then is the connection kept.
 */
#include "platform/store/persistent_store_coordinator.h"

#include <sqlite3.h>

namespace store {

namespace {

Error sqliteError(int code, const std::string& path, const std::string& message) {
  return Error{kSqliteErrorDomain, code, {{kFilePathKey, path}, {kReasonKey, message}}, nullptr};
}

}  // namespace

PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<ManagedObjectModel> model)
    : model_(std::move(model)) {}

PersistentStoreCoordinator::~PersistentStoreCoordinator() {
  for (sqlite3* db : stores_) sqlite3_close_v2(db);
}

std::optional<Error> PersistentStoreCoordinator::addSqliteStore(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The message is copied before the close, because sqlite3_errmsg points into memory the
  // connection manages. A failed open can still leave a handle to close; closing null does
  // nothing.
  auto failWith = [&](int code) {
    Error error = sqliteError(code, path, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    sqlite3_close_v2(db);
    return error;
  };
  if (rc != SQLITE_OK) return failWith(rc);
  sqlite3_extended_result_codes(db, 1);
  rc = sqlite3_exec(db,
                    "CREATE TABLE IF NOT EXISTS store_metadata ("
                    "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failWith(rc);
  // The model's name goes in as a bound value, never as SQL text.
  sqlite3_stmt* statement = nullptr;
  // OR IGNORE keeps the row of a file that already names a model, so opening it again neither
  // fails nor changes the name.
  rc = sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO store_metadata (key, value) VALUES ('model', ?1)", -1,
                          &statement, nullptr);
  if (rc != SQLITE_OK) return failWith(rc);
  const std::string modelName = model_ ? model_->name() : std::string();
  sqlite3_bind_text(statement, 1, modelName.c_str(), static_cast<int>(modelName.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return failWith(rc);
  stores_.push_back(db);
  return std::nullopt;
}

}  // namespace store
