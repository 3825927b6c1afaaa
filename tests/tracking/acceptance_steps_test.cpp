// The steps of an acceptance's track as read from the service's answer.
#include "tracking/acceptance_steps.h"

#include <gtest/gtest.h>

namespace {

// The answer is JSON text as the service sends it, and steps holds the records expected from it in
// order.
struct StepsCase {
  const char* name;
  const char* answer;
  std::vector<StringRecord> steps;
};
// Prints the case's name in failures instead of the struct's bytes.
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class AcceptanceStepsTest : public testing::TestWithParam<StepsCase> {};

// The parser is asserted before the function under test is called, so a slip in a case's JSON is
// reported with its text and not as wrong steps.
TEST_P(AcceptanceStepsTest, OneRecordWithTimeAndDescriptionPerElement) {
  const StepsCase& c = GetParam();
  const auto answer = JsonValue::parse(c.answer);
  ASSERT_TRUE(answer.has_value()) << c.answer;
  EXPECT_EQ(acceptanceSteps(*answer), c.steps);
}

// An element that is no object still gives a record with two empty texts, so five elements stay
// five steps and the numbering holds. Other members, such as "zt", are dropped. A number or a
// boolean becomes its text, 20261201 and true, while null, objects and arrays become empty. A
// string holding JSON is not parsed a second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptanceStepsTest,
    testing::Values(
        StepsCase{"ThreeStepsInAnswerOrder",
                  R"([{"sj": "2026-12-02 08:45", "ms": "已制定装车计划"},
                      {"sj": "2026-12-01 09:15", "ms": "需求已提交", "zt": "1"},
                      {"ms": "已受理", "sj": "2026-12-01 10:02"}])",
                  {{{"sj", "2026-12-02 08:45"}, {"ms", "已制定装车计划"}},
                   {{"sj", "2026-12-01 09:15"}, {"ms", "需求已提交"}},
                   {{"sj", "2026-12-01 10:02"}, {"ms", "已受理"}}}},
        StepsCase{"AStepWithoutDescription", R"([{"sj": "2026-12-01 09:15"}, {"sj": null, "ms": null}])",
                  {{{"sj", "2026-12-01 09:15"}, {"ms", ""}}, {{"sj", ""}, {"ms", ""}}}},
        StepsCase{"ElementsThatAreNoObject", R"([1, "已受理", null, [{"sj": "t"}], {"ms": "已受理"}])",
                  {{{"sj", ""}, {"ms", ""}},
                   {{"sj", ""}, {"ms", ""}},
                   {{"sj", ""}, {"ms", ""}},
                   {{"sj", ""}, {"ms", ""}},
                   {{"sj", ""}, {"ms", "已受理"}}}},
        StepsCase{"MembersOfOtherTypesReadAsText", R"([{"sj": 20261201, "ms": true}, {"sj": {}, "ms": ["x"]}])",
                  {{{"sj", "20261201"}, {"ms", "true"}}, {{"sj", ""}, {"ms", ""}}}},
        StepsCase{"AnEmptyArray", "[]", {}},
        StepsCase{"AnObjectAnswer", R"({"sj": "2026-12-01 09:15", "ms": "需求已提交"})", {}},
        StepsCase{"AScalarAnswer", R"("[{\"sj\": \"t\"}]")", {}},
        StepsCase{"ANullAnswer", "null", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
