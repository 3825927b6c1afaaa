/*
 * Turns each element of the answer into one two-key record, so positions in both match.
 */
#include "tracking/acceptance_steps.h"

std::vector<StringRecord> acceptanceSteps(const JsonValue& answer) {
  std::vector<StringRecord> steps;
  for (const JsonValue& step : answer.itemsOrEmpty())
    steps.push_back({{"sj", step.member("sj").text()}, {"ms", step.member("ms").text()}});
  return steps;
}
