/*
 * Keeps one replacement response per path behind a mutex; a lookup hands out a copy, so the caller
 * can go on using it after the entry is replaced or erased.
 */
#include "override_table.h"

namespace standin {

void OverrideTable::set(const std::string& path, Response response) {
  std::lock_guard lock(mutex_);
  responses_[path] = std::move(response);
}

void OverrideTable::erase(const std::string& path) {
  std::lock_guard lock(mutex_);
  responses_.erase(path);
}

void OverrideTable::clear() {
  std::lock_guard lock(mutex_);
  responses_.clear();
}

std::optional<Response> OverrideTable::find(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = responses_.find(path);
  if (it == responses_.end()) return std::nullopt;
  return it->second;
}

}  // namespace standin
