#pragma once
// The steps of an acceptance's track, read from the freight service's answer.
#include <vector>

#include "kit/string_record.h"
#include "platform/net/json_value.h"

// One record per element of an array answer, in the answer's order, each with
// exactly the keys "sj" (the time of the step) and "ms" (its description),
// read as text: an absent or null member, and every member of an element that
// is no object, reads as "". An answer that is no array gives no records.
std::vector<StringRecord> acceptanceSteps(const JsonValue& answer);
