/*
 * Tests how demandRecords turns a JSON answer into records: an array of objects whose values are
 * all strings gives one record per object, and the other shapes tried give no value. The cases
 * keep apart an empty list, which is a valid answer, and a missing one.
 */
#include "cargo/demand_answer.h"

#include <gtest/gtest.h>

namespace {

// Without this check a typo in a literal would pass as another shape, since the default value
// gives no records either.
JsonValue json(const std::string& text) {
  const auto value = JsonValue::parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(JsonValue());
}

TEST(DemandRecords, TakesEachObjectWholeInTheArraysOrder) {
  const auto records = demandRecords(json(R"([
    {"ddh": "D1", "lrsj": "2024-03-15 08:00", "status": "已受理", "extra": ""},
    {}, {"lrsj": "2024-03-16 09:30", "status": "已装车"}])"));
  ASSERT_TRUE(records.has_value());
  const std::vector<StringRecord> expected = {
      {{"ddh", "D1"}, {"lrsj", "2024-03-15 08:00"}, {"status", "已受理"}, {"extra", ""}},
      {},
      {{"lrsj", "2024-03-16 09:30"}, {"status", "已装车"}},
  };
  EXPECT_EQ(*records, expected);
}

TEST(DemandRecords, EmptyArrayIsAnAnswerWithoutRecords) {
  const auto records = demandRecords(json("[]"));
  ASSERT_TRUE(records.has_value());
  EXPECT_TRUE(records->empty());
}

class DemandAnotherShape : public testing::TestWithParam<const char*> {};

TEST_P(DemandAnotherShape, GivesNoRecords) { EXPECT_FALSE(demandRecords(json(GetParam())).has_value()); }

// One wrong value spoils the whole answer: in the last case the first object is fine, yet the
// second leaves no records.
INSTANTIATE_TEST_SUITE_P(Cases, DemandAnotherShape,
                         testing::Values("{}", R"({"ddh": "D1"})", R"("[]")", "0", "null", "true",
                                         "[1]", "[null]", R"(["x"])", "[[]]", "[[{}]]",
                                         R"([{"ddh": 1}])", R"([{"ddh": null}])", R"([{"ddh": true}])",
                                         R"([{"ddh": false}])", R"([{"ddh": []}])", R"([{"ddh": {}}])",
                                         R"([{"ddh": "D1"}, {"lrsj": "t", "status": 2}])"));

TEST(DemandRecords, NullValueIsAnotherShape) { EXPECT_FALSE(demandRecords(JsonValue()).has_value()); }

}  // namespace
