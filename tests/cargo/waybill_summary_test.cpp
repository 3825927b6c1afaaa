/*
 * Checks how WaybillSummary::build turns a waybill's JSON answer into heading texts, one state
 * word and a list of event rows. Each case parses literal JSON through json(), builds a summary
 * and compares it with expected values; where rows are spelled out with row(), order, station,
 * sentence and delivered mark are checked together. The parameterised groups feed tables of
 * answers to one body each: the state word, answers that are not objects, events on the way and
 * the loading date. No state is shared between the cases, so they can run in any order.
 */
#include "cargo/waybill_summary.h"

#include <gtest/gtest.h>

namespace {

// A text that does not parse fails the test and is printed, but the run goes on: value_or supplies
// a default JsonValue, so an empty optional is never read.
JsonValue json(const std::string& text) {
  const auto value = JsonValue::parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(JsonValue());
}

// Records are compared as a whole, so all four keys must be present. The delivered mark defaults
// to "0"; among the expected rows here only the one for jfsj passes "1".
StringRecord row(const std::string& time, const std::string& station, const std::string& sentence,
                 const std::string& delivered = "0") {
  return {{"bgsj", time}, {"bgcz", station}, {"bgxx", sentence}, {"sfzz", delivered}};
}

// Times are distinct tokens rather than real times, so a row in the wrong place or with another
// event's time is visible at once. The thirteen rows are 4 at the arrival station, 3 from zzxx and
// 6 at the departure station; slsj and hztbsj are sent too but give no row.
TEST(WaybillSummary, FullAnswerGivesThirteenRowsLatestFirstWithEventsOnTheWayReversed) {
  const WaybillSummary s = WaybillSummary::build(json(R"({
    "dzcc": "K102", "fccc": "K101", "ch": "C64-4821", "fzhzzm": "北站", "dzhzzm": "南站",
    "xqslh": "XQ001", "ydid": "YD002",
    "jfsj": "t13", "xcwbsj": "t12", "xckssj": "t11", "ddsj": "t10",
    "zzxx": [{"bgsj": "tA", "bgcz": "甲", "bgxx": "A"}, {"bgsj": "tB", "bgcz": "乙", "bgxx": "B"},
             {"bgsj": "tC", "bgcz": "丙", "bgxx": "C"}],
    "fcsj": "t6", "cxsj": "t5", "zcsj": "t4", "kszcsj": "t3", "dwsj": "t2",
    "slsj": "t1", "hztbsj": "t0", "zcrq": "20240315"})"));
  EXPECT_EQ(s.YYH, "XQ001");
  EXPECT_EQ(s.YDH, "YD002");
  EXPECT_EQ(s.DQZT, "已交付");
  EXPECT_EQ(s.FZ, "北站");
  EXPECT_EQ(s.DZ, "南站");
  // The last row has no time of its own: the dashed form of zcrq fills both the time and the
  // sentence. The zzxx items keep their own stations and sentences and come out as C, B, A.
  const std::vector<StringRecord> expected = {
      row("t13", "南站", "货物已交付完毕。", "1"),
      row("t12", "南站", "货物已卸车完毕。"),
      row("t11", "南站", "货物已开始卸车。"),
      row("t10", "南站", "货物已经到站，到达车次为K102。"),
      row("tC", "丙", "C"),
      row("tB", "乙", "B"),
      row("tA", "甲", "A"),
      row("t6", "北站", "货物已经发车，出发车次为K101。"),
      row("t5", "北站", "货物已出线。"),
      row("t4", "北站", "货物已完成装车。"),
      row("t3", "北站", "货物已开始装车。"),
      row("t2", "北站", "您的车辆已到位，车号为C64-4821。"),
      row("2024-03-15", "北站", "我们已为您安排了2024-03-15的装车。"),
  };
  EXPECT_EQ(s.List, expected);
}

// The state and the number of rows are given separately because neither follows from the other:
// slsj gives a word but no row, cxsj gives a row but no word.
struct StateCase {
  const char* answer;
  const char* state;
  std::size_t rows;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase. A failing case then prints its JSON instead of raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.answer; }

class WaybillState : public testing::TestWithParam<StateCase> {};

// The state depends on a fixed priority of keys, not on the times, which are all "t" here. With
// xckssj and ddsj both present the word is 已卸车, as unloading ranks above arrival, while both
// events still give a row.
TEST_P(WaybillState, IsTheWordOfTheFirstPresentEventInPriorityOrder) {
  const WaybillSummary s = WaybillSummary::build(json(GetParam().answer));
  EXPECT_EQ(s.DQZT, GetParam().state);
  EXPECT_EQ(s.List.size(), GetParam().rows);
}

// The first full case shows both rules: jfsj, xcwbsj and hztbsj are present, jfsj decides the
// word, and only two rows result because hztbsj has none. A value of spaces counts as present,
// unlike "".
INSTANTIATE_TEST_SUITE_P(
    Cases, WaybillState,
    testing::Values(StateCase{R"({})", "", 0},
                    StateCase{R"({"jfsj": "t", "xcwbsj": "t", "hztbsj": "t"})", "已交付", 2},
                    StateCase{R"({"xcwbsj": "t", "ddsj": "t"})", "已卸车", 2},
                    StateCase{R"({"xckssj": "t", "ddsj": "t"})", "已卸车", 2},
                    StateCase{R"({"ddsj": "t", "fcsj": "t"})", "已到达", 2},
                    StateCase{R"({"fcsj": "t", "zcsj": "t", "slsj": "t"})", "已发车", 2},
                    StateCase{R"({"zcsj": "t", "slsj": "t"})", "已装车", 1},
                    StateCase{R"({"slsj": "t", "hztbsj": "t"})", "受理完成", 0},
                    StateCase{R"({"hztbsj": "t"})", "提出需求", 0},
                    StateCase{R"({"cxsj": "t"})", "", 1},
                    StateCase{R"({"kszcsj": "t"})", "", 1},
                    StateCase{R"({"dwsj": "t"})", "", 1},
                    StateCase{R"({"zcrq": "20240315"})", "", 1},
                    StateCase{R"({"zzxx": [{"bgsj": "t"}, {}]})", "", 2},
                    // Absent, null and "" alike mean the event did not happen.
                    StateCase{R"({"jfsj": null, "xcwbsj": "", "ddsj": "t"})", "已到达", 1},
                    StateCase{R"({"jfsj": "   "})", "已交付", 1}));

// A missing dzcc, fccc or ch does not drop the row or alter the rest of the sentence; nothing
// stands between 为 and the full stop.
TEST(WaybillSummary, ArrivalRowsUseTheArrivalStationAndLeaveAnAbsentTrainNumberEmpty) {
  const WaybillSummary s =
      WaybillSummary::build(json(R"({"xckssj": "t3", "ddsj": "t4", "fcsj": "t6", "dwsj": "t10",
                                     "fzhzzm": "北站", "dzhzzm": "南站"})"));
  const std::vector<StringRecord> expected = {
      row("t3", "南站", "货物已开始卸车。"),
      row("t4", "南站", "货物已经到站，到达车次为。"),
      row("t6", "北站", "货物已经发车，出发车次为。"),
      row("t10", "北站", "您的车辆已到位，车号为。"),
  };
  EXPECT_EQ(s.List, expected);
}

TEST(WaybillSummary, TimeOfOnlySpacesIsShownAsSent) {
  const WaybillSummary s = WaybillSummary::build(json(R"({"cxsj": "   ", "fzhzzm": "北站"})"));
  EXPECT_EQ(s.List, std::vector<StringRecord>{row("   ", "北站", "货物已出线。")});
}

class WaybillNonObjectAnswer : public testing::TestWithParam<const char*> {};

// The array case wraps an object with valid keys, and the string case is itself a key name, so
// looking inside an array or matching a bare string would show up here.
TEST_P(WaybillNonObjectAnswer, GivesEmptyTextsAndNoRows) {
  const WaybillSummary s = WaybillSummary::build(json(GetParam()));
  EXPECT_EQ(s.YYH, "");
  EXPECT_EQ(s.YDH, "");
  EXPECT_EQ(s.DQZT, "");
  EXPECT_EQ(s.FZ, "");
  EXPECT_EQ(s.DZ, "");
  EXPECT_TRUE(s.List.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WaybillNonObjectAnswer,
                         testing::Values("[]", R"([{"jfsj": "t", "ydid": "YD"}])", R"("jfsj")", "5",
                                         "true", "null"));

// Passes a default-constructed value straight to build, without the parser; the "null" case above
// reaches build through json() instead.
TEST(WaybillSummary, NullValueGivesAnEmptySummary) {
  const WaybillSummary s = WaybillSummary::build(JsonValue());
  EXPECT_EQ(s.DQZT, "");
  EXPECT_TRUE(s.List.empty());
}

// zzxx is raw JSON spliced into the answer, so each value must be valid JSON by itself, quotes
// included.
struct EventsCase {
  const char* zzxx;
  std::vector<StringRecord> rows;
};
void PrintTo(const EventsCase& c, std::ostream* os) { *os << c.zzxx; }

class WaybillEventsOnTheWay : public testing::TestWithParam<EventsCase> {};

// The ddsj and fcsj rows frame the events, so an event row that is extra, lost or misplaced breaks
// the comparison. Their station is "" because the answer names no stations.
TEST_P(WaybillEventsOnTheWay, GiveOneRowPerItemOnlyFromAnArray) {
  const WaybillSummary s = WaybillSummary::build(
      json(std::string(R"({"ddsj": "t4", "fcsj": "t6", "zzxx": )") + GetParam().zzxx + "}"));
  std::vector<StringRecord> expected = {row("t4", "", "货物已经到站，到达车次为。")};
  expected.insert(expected.end(), GetParam().rows.begin(), GetParam().rows.end());
  expected.push_back(row("t6", "", "货物已经发车，出发车次为。"));
  EXPECT_EQ(s.List, expected);
  EXPECT_EQ(s.DQZT, "已到达");
}

// In the last case three items come out reversed: the object first, then "x" and 5 as empty rows.
// The object's own sfzz of "1" is not taken over; its row keeps "0". The quoted "[{}]" is a JSON
// string, not an array, and gives no rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaybillEventsOnTheWay,
    testing::Values(EventsCase{"[]", {}}, EventsCase{"null", {}},
                    EventsCase{R"({"bgsj": "t", "bgcz": "c", "bgxx": "x"})", {}},
                    EventsCase{R"("[{}]")", {}}, EventsCase{"7", {}},
                    EventsCase{"[{}]", {row("", "", "")}},
                    // An item that is no object still gives a row, with empty texts.
                    EventsCase{R"([5, "x", {"bgsj": "t", "bgcz": "c", "bgxx": "x", "sfzz": "1"}])",
                               {row("t", "c", "x"), row("", "", ""), row("", "", "")}}));

struct DateCase {
  const char* zcrq;
  const char* shown;
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.zcrq; }

class WaybillLoadingDate : public testing::TestWithParam<DateCase> {};

TEST_P(WaybillLoadingDate, IsShownWithDashesAfterTheFourthAndSixthCharacters) {
  const WaybillSummary s =
      WaybillSummary::build(json(std::string(R"({"fzhzzm": "北站", "zcrq": ")") + GetParam().zcrq + "\"}"));
  // A std::string is needed because the sentence below is joined with +, which does not work on
  // two plain character pointers.
  const std::string shown = GetParam().shown;
  EXPECT_EQ(s.List, std::vector<StringRecord>{row(shown, "北站", "我们已为您安排了" + shown + "的装车。")});
}

// Six characters are enough for both dashes, so "202403" ends in one; with five or fewer the text
// stays as sent. Whatever follows the sixth character is kept whole, as in "2024-03-1508". In the
// last case e and its combining accent count as one character, so the second dash comes after the
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, WaybillLoadingDate,
                         testing::Values(DateCase{"20240315", "2024-03-15"},
                                         DateCase{"202403", "2024-03-"},
                                         DateCase{"2024031", "2024-03-1"},
                                         DateCase{"2024031508", "2024-03-1508"},
                                         DateCase{"12345", "12345"},
                                         DateCase{"243", "243"},
                                         DateCase{"2", "2"},
                                         DateCase{"  ", "  "},
                                         // Characters, not bytes: never cut inside one.
                                         DateCase{"二〇二四〇三一五", "二〇二四-〇三-一五"},
                                         DateCase{"2024e\u030103", "2024-e\u03010-3"}));

}  // namespace
