/*
 * Keeps no copy in memory: each call reads the defaults afresh, so lists made with the same key
 * see the same numbers.
 */
#include "kit/recent_query_list.h"

#include <algorithm>

#include "platform/base/console.h"

std::optional<base::DefaultsArray> RecentQueryList::entries() const {
  auto value = base::UserDefaults::standard().valueForKey(key_);
  if (!value) return std::nullopt;
  if (auto* list = std::get_if<base::DefaultsArray>(&*value)) return *list;
  return std::nullopt;
}

void RecentQueryList::remember(const std::string& number) const {
  auto& defaults = base::UserDefaults::standard();
  base::DefaultsArray list = entries().value_or(base::DefaultsArray{});
  // With B, A stored, remembering C gives C, B, A, while remembering A changes nothing. The list
  // is written back in both cases.
  if (std::find(list.begin(), list.end(), base::DefaultsItem(number)) == list.end())
    list.insert(list.begin(), number);
  defaults.setObject(key_, list);
  if (!defaults.synchronize()) base::console("Recent numbers under \"" + key_ + "\" could not be written to " + defaults.filePath());
}
