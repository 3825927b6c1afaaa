#pragma once
// The numbers a query screen has queried successfully, newest first, each
// once, under the screen's key in the standard user defaults. The list has no
// limit and nothing is ever removed; it is stored and flushed at every
// recorded number.
#include <optional>
#include <string>

#include "platform/base/user_defaults.h"

class RecentQueryList {
 public:
  explicit RecentQueryList(std::string key) : key_(std::move(key)) {}

  // A number not in the list goes in front; one already there (exact string
  // equality) keeps its place.
  void remember(const std::string& number) const;
  // The stored list, or none while nothing is recorded under the key. A value
  // under the key that is no list reads as none.
  std::optional<base::DefaultsArray> entries() const;

 private:
  std::string key_;
};
