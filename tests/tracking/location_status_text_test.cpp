// The status sentences of the location result pages, from the first record of
// a portal answer.
#include "tracking/location_status_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A parse failure is recorded but does not end the test: the caller gets a default JsonValue and
// its own comparison still runs.
JsonValue json(const std::string& text) {
  const auto value = JsonValue::parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(JsonValue());
}

// Members without the enclosing braces, so that a case can put its own arrDepId in front, or none,
// and then close the object.
const std::string kCarMembers = R"("eventAdm": "昆明局", "eventStation": "楚雄", "eventProvince": "云南省",
  "eventCity": "楚雄州", "destStation": "大理", "dzlc": "168", "eventDate": "2026-12-18 14:20:00")";

// Only the wording before the bureau varies between the cases that use kCarMembers, so a mismatch
// there points at the arrDepId choice.
std::string carSentence(const std::string& wording) {
  return "您查询的货物" + wording + "昆明局楚雄站（云南省楚雄州）\n\r距终点站大理站还有约168公里\n\r报告时间为：2026-12-18 14:20:00";
}

// The texts are std::string because many are concatenated at run time; a const char* into such a
// temporary would dangle.
struct CarCase {
  const char* name;
  std::string record;
  std::string sentence;
};
void PrintTo(const CarCase& c, std::ostream* os) { *os << c.name; }
class CarStatusText : public testing::TestWithParam<CarCase> {};

TEST_P(CarStatusText, JoinsThePiecesInOrder) { EXPECT_EQ(carStatusText(json(GetParam().record)), GetParam().sentence); }

// Only an exact "D" selects 已过; "d", "D ", "A", null and an absent member all give 在：. Empty
// values leave the fixed text in place, so an empty destination reads 终点站站. Numbers keep their
// plain form: 392 gives 392公里 and 12.5 gives 12.5公里.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarStatusText,
    testing::Values(
        CarCase{"PassedWithCapitalD", R"({"arrDepId": "D", )" + kCarMembers + "}", carSentence("已过")},
        CarCase{"LowerCaseDIsAt", R"({"arrDepId": "d", )" + kCarMembers + "}", carSentence("在：")},
        CarCase{"ArrivalIsAt", R"({"arrDepId": "A", )" + kCarMembers + "}", carSentence("在：")},
        CarCase{"DWithSpaceIsAt", R"({"arrDepId": "D ", )" + kCarMembers + "}", carSentence("在：")},
        CarCase{"AbsentIsAt", "{" + kCarMembers + "}", carSentence("在：")},
        CarCase{"NullIsAt", R"({"arrDepId": null, )" + kCarMembers + "}", carSentence("在：")},
        CarCase{"EveryMemberAbsentLeavesTheFixedPieces", "{}",
                "您查询的货物在：站（）\n\r距终点站站还有约公里\n\r报告时间为："},
        CarCase{"NullMembersReadAsEmpty",
                R"({"eventAdm": null, "eventStation": null, "eventProvince": null, "eventCity": null,
                    "destStation": null, "dzlc": null, "eventDate": null})",
                "您查询的货物在：站（）\n\r距终点站站还有约公里\n\r报告时间为："},
        CarCase{"NoObjectAtAllReadsAsEmpty", R"("text")", "您查询的货物在：站（）\n\r距终点站站还有约公里\n\r报告时间为："},
        CarCase{"DistanceSentAsANumber", R"({"eventStation": "曲靖", "destStation": "蒙自", "dzlc": 392})",
                "您查询的货物在：曲靖站（）\n\r距终点站蒙自站还有约392公里\n\r报告时间为："},
        CarCase{"DistanceWithAFraction", R"({"dzlc": 12.5})", "您查询的货物在：站（）\n\r距终点站站还有约12.5公里\n\r报告时间为："}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarStatusText, HasThreeLinesEachBrokenByLineFeedThenCarriageReturn) {
  const std::string s = carStatusText(json(R"({"arrDepId": "D", )" + kCarMembers + "}"));
  const auto first = s.find('\n');
  // The assertion must stop the test here, because npos + 1 would wrap round to index 0 below.
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(s[first + 1], '\r');
  const auto second = s.find('\n', first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(s[second + 1], '\r');
  // Two line feeds and no third make three lines, and the count of two carriage returns rules out
  // a stray one elsewhere.
  EXPECT_EQ(s.find('\n', second + 1), std::string::npos);
  EXPECT_EQ(std::count(s.begin(), s.end(), '\r'), 2);
  EXPECT_NE(s.find("（云南省楚雄州）"), std::string::npos) << "province and city side by side, full-width parentheses";
}

// Plain pointers are enough here, since each record and sentence is a literal that lasts for the
// whole program.
struct BoxCase {
  const char* name;
  const char* record;
  const char* sentence;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
class BoxStatusText : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxStatusText, JoinsThePiecesInOrder) { EXPECT_EQ(boxStatusText(json(GetParam().record)), GetParam().sentence); }

// The container type in xx does not appear in the sentence. In the last case true and 20261218 are
// written out as text, while the array reads as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxStatusText,
    testing::Values(
        BoxCase{"FullRecord", R"({"xt": "重箱在途（X8321次）", "eventStation": "昆明东", "eventDate": "2026-12-18 16:45:00",
                                  "xx": "20英尺通用箱"})",
                "您查询的集装箱当前最新状态：重箱在途（X8321次）\n\r报告站：昆明东\n\r报告时间：2026-12-18 16:45:00"},
        BoxCase{"EveryMemberAbsentLeavesTheFixedPieces", "{}", "您查询的集装箱当前最新状态：\n\r报告站：\n\r报告时间："},
        BoxCase{"MembersOfOtherTypes", R"({"xt": true, "eventStation": ["x"], "eventDate": 20261218})",
                "您查询的集装箱当前最新状态：true\n\r报告站：\n\r报告时间：20261218"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
