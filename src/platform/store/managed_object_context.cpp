#include "platform/store/managed_object_context.h"

namespace store {

// The context offers no way to insert an object, so there is never anything
// to save.
bool ManagedObjectContext::hasChanges() const { return false; }

std::optional<Error> ManagedObjectContext::save() { return std::nullopt; }

}  // namespace store
