#pragma once
// The shape check of the demand-number answer.
#include <optional>
#include <vector>

#include "kit/string_record.h"
#include "platform/net/json_value.h"

// The answer's records, in its order, when it is an array whose every element
// is an object whose every member value is a string (an empty array included);
// none for any other value.
std::optional<std::vector<StringRecord>> demandRecords(const JsonValue& answer);
