#pragma once
// Joins a data model to its stores. A store is an SQLite file; adding one
// creates the file when it is not there, with a small metadata table that
// names the model. The coordinator keeps its stores open while it lives.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/managed_object_model.h"
#include "platform/store/store_error.h"

struct sqlite3;

namespace store {

class PersistentStoreCoordinator {
 public:
  explicit PersistentStoreCoordinator(std::shared_ptr<ManagedObjectModel> model);
  ~PersistentStoreCoordinator();
  PersistentStoreCoordinator(const PersistentStoreCoordinator&) = delete;
  PersistentStoreCoordinator& operator=(const PersistentStoreCoordinator&) = delete;

  // Opens (or creates) the SQLite store at `path`. On failure the
  // coordinator is left without that store and the error is returned
  // (domain kSqliteErrorDomain, SQLite's code, the path and SQLite's message
  // in the user info). The folder of `path` must exist.
  std::optional<Error> addSqliteStore(const std::string& path);

 private:
  std::shared_ptr<ManagedObjectModel> model_;
  // The open databases of the stores added.
  std::vector<sqlite3*> stores_;
};

}  // namespace store
