#pragma once
// A context of the local store on the main queue. Nothing in the app puts
// objects in it, so it never has changes and a save writes nothing.
#include <memory>
#include <optional>

#include "platform/store/persistent_store_coordinator.h"
#include "platform/store/store_error.h"

namespace store {

enum class ConcurrencyType { MainQueue };

class ManagedObjectContext {
 public:
  // The main queue is the one kind there is.
  explicit ManagedObjectContext(ConcurrencyType) {}

  // The context keeps its coordinator (and so the stores) while it lives.
  void setPersistentStoreCoordinator(std::shared_ptr<PersistentStoreCoordinator> coordinator) {
    coordinator_ = std::move(coordinator);
  }

  // Whether objects were inserted, changed or deleted since the last save.
  bool hasChanges() const;
  // Writes the changes to the stores; none when it succeeded (or there was
  // nothing to write).
  std::optional<Error> save();

 private:
  std::shared_ptr<PersistentStoreCoordinator> coordinator_;
};

}  // namespace store
