/*
 * Turns the answer into records in one pass and stops at the first element that is no object or
 * member that is no string, so a caller never gets a partial list.
 */
#include "cargo/demand_answer.h"

std::optional<std::vector<StringRecord>> demandRecords(const JsonValue& answer) {
  const std::optional<std::vector<JsonValue>> items = answer.items();
  if (!items) return std::nullopt;
  std::vector<StringRecord> records;
  records.reserve(items->size());
  for (const JsonValue& item : *items) {
    if (!item.isObject()) return std::nullopt;
    StringRecord record;
    for (const std::string& key : item.memberNames()) {
      const JsonValue value = item.member(key);
      if (!value.isString()) return std::nullopt;
      record.emplace(key, value.text());
    }
    records.push_back(std::move(record));
  }
  return records;
}
