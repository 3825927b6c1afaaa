#pragma once
// A value of a record handed to a detail screen; "" when the key is absent.
#include <string>

#include "kit/string_record.h"

inline std::string recordValue(const StringRecord& record, const std::string& key) {
  auto it = record.find(key);
  return it == record.end() ? std::string() : it->second;
}
