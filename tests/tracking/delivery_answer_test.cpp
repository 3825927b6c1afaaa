// The delivery answer as records and track lists, without any screen.
#include "tracking/delivery_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A record with the eight keys, the values in key order.
StringRecord order(std::vector<std::string> values) {
  // Pads a short list with empty texts and cuts a long one. order({"PS2", "3301880011"}) therefore
  // still gives all eight keys, six of them empty, just as an order with missing members must.
  values.resize(8);
  StringRecord record;
  // The values go by position, so a change in the order of kDeliveryOrderKeys shifts the meaning
  // of the cases below.
  for (std::size_t i = 0; i < 8; ++i) record[kDeliveryOrderKeys[i]] = values[i];
  return record;
}

// Both lists run side by side: tracks[i] belongs to List[i], and an order without tracks has an
// empty entry in its place.
struct Expected {
  std::vector<StringRecord> List;
  std::vector<std::vector<std::string>> tracks;  // each track as compact JSON
};

struct AnswerCase {
  const char* name;
  const char* answer;
  // An Expected with empty lists is not the same as none: "[]" is a valid answer with no orders,
  // while an object or null is no answer of orders at all.
  std::optional<Expected> expected;  // none: not a list of orders
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DeliveryAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Compares the records directly and the tracks through their JSON text.
TEST_P(DeliveryAnswerTest, BuildsOneRecordAndOneTrackListPerOrder) {
  const AnswerCase& c = GetParam();
  const auto answer = JsonValue::parse(c.answer);
  ASSERT_TRUE(answer) << c.answer;
  const auto orders = deliveryOrders(*answer);
  // An assertion, since past this point both optionals are read: they must be both set or both
  // empty, and the next line leaves when they are empty.
  ASSERT_EQ(orders.has_value(), c.expected.has_value());
  if (!orders) return;
  EXPECT_EQ(orders->List, c.expected->List);
  std::vector<std::vector<std::string>> tracks;
  for (const auto& list : orders->trackList) {
    // The inner list is added before its tracks are, so that an order with none still counts. Two
    // orders, the second without tracks, give sizes 2 and 0.
    tracks.emplace_back();
    for (const auto& track : list) tracks.back().push_back(track.toString());
  }
  EXPECT_EQ(tracks, c.expected->tracks);
}

// Elements that are no object become orders with eight empty values, and "tracks" of any kind but
// an array reads as no tracks. Inside an array the tracks are kept untouched, whether number,
// text, null or object.
const AnswerCase kCases[] = {
    {"TwoOrdersTheSecondWithoutTracks",
     R"([{"logisticsNo": "PS1", "orderNo": "3301880011", "singleType": "送货", "stationName": "大理",
          "coopName": "苍洱物流", "truckNo": "云L3A726", "driverName": "段志强", "driverMobile": "13887261045",
          "tracks": [{"error": "正常", "linkName": "接单"}, {"info": null}], "other": "ignored"},
         {"logisticsNo": "PS2", "orderNo": "3301880011", "singleType": "短驳"}])",
     Expected{{order({"PS1", "3301880011", "送货", "大理", "苍洱物流", "云L3A726", "段志强", "13887261045"}),
               order({"PS2", "3301880011", "短驳"})},
              {{R"({"error":"正常","linkName":"接单"})", R"({"info":null})"}, {}}}},
    {"DriverMobileNull", R"([{"driverName": "李春", "driverMobile": null, "tracks": []}])",
     Expected{{order({"", "", "", "", "", "", "李春", ""})}, {{}}}},
    {"ElementsThatAreNoObject", R"([5, "PS1", null, [{"orderNo": "x"}], {"orderNo": "3301880012"}])",
     Expected{{order({}), order({}), order({}), order({}), order({"", "3301880012"})}, {{}, {}, {}, {}, {}}}},
    {"TracksNotAnArray", R"([{"tracks": {"error": "正常"}}, {"tracks": "接单"}, {"tracks": null}, {"tracks": 3}])",
     Expected{{order({}), order({}), order({}), order({})}, {{}, {}, {}, {}}}},
    {"TracksOfAnyKindStayAsTheyAre", R"([{"tracks": [1, "送达", null, [], {}]}])",
     Expected{{order({})}, {{"1", R"("送达")", "null", "[]", "{}"}}}},
    {"OtherKindsOfValueReadAsText",
     R"([{"logisticsNo": 20261130, "truckNo": true, "driverMobile": 1.5, "coopName": {"a": 1}, "orderNo": ["x"]}])",
     Expected{{order({"20261130", "", "", "", "", "true", "", "1.5"})}, {{}}}},
    {"EmptyArray", "[]", Expected{}},
    {"Object", R"({"logisticsNo": "PS1", "tracks": []})", std::nullopt},
    {"String", R"("[]")", std::nullopt},
    {"Null", "null", std::nullopt},
    {"Number", "0", std::nullopt},
};
// The name function gives readable test names in place of running numbers.
INSTANTIATE_TEST_SUITE_P(Answers, DeliveryAnswerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
