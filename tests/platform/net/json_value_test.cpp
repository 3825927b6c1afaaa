/*
 * Fixes the behaviour of JsonValue from parsing to output. parse() gives a value or nothing, with
 * an optional reason; text() gives a scalar as plain text and an empty string for null, arrays and
 * objects; toString() gives JSON. Looking up a missing member yields null instead of failing, so
 * lookups can be chained without checks.
 */
#include <gtest/gtest.h>

#include "platform/net/json_value.h"

namespace {

// A text that does not parse is recorded as a test failure, and the caller goes on with a null
// value.
JsonValue parsed(const std::string& text) {
  auto value = JsonValue::parse(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(JsonValue());
}

TEST(JsonValue, TextOfEveryKindOfMember) {
  // "big", "max" and "min" need more digits than a double holds exactly, so they only come back
  // intact if integers are kept as 64-bit values.
  const JsonValue answer = parsed(R"({
    "s": "中文 text", "empty": "", "int": 42, "neg": -7, "big": 12345678901234567,
    "max": 9223372036854775807, "min": -9223372036854775808, "frac": 12.5, "tenth": 0.1,
    "whole": 100.0, "exp": 1e20, "t": true, "f": false, "n": null, "a": [1, 2], "o": {"k": "v"}})");
  struct Case {
    const char* key;
    const char* text;
  };
  for (const Case& c : {Case{"s", "中文 text"}, Case{"empty", ""}, Case{"int", "42"}, Case{"neg", "-7"},
                        Case{"big", "12345678901234567"}, Case{"max", "9223372036854775807"},
                        Case{"min", "-9223372036854775808"}, Case{"frac", "12.5"}, Case{"tenth", "0.1"},
                        Case{"whole", "100"}, Case{"exp", "100000000000000000000"}, Case{"t", "true"},
                        Case{"f", "false"}, Case{"n", ""}, Case{"absent", ""}, Case{"a", ""}, Case{"o", ""}}) {
    EXPECT_EQ(answer.member(c.key).text(), c.text) << c.key;
  }
  // A member of something that is no object is null, however deep.
  EXPECT_EQ(answer.member("s").member("x").member("y").toString(), "null");
  // Member lookup does not treat "0" as an array index.
  EXPECT_EQ(answer.member("a").member("0").text(), "");
  EXPECT_EQ(JsonValue().member("x").toString(), "null");
}

TEST(JsonValue, KindsItemsAndMemberNames) {
  const JsonValue value = parsed(R"([{"b": "1", "a": "2"}, "x", 3, true, null, []])");
  ASSERT_TRUE(value.isArray());
  const auto items = value.items();
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 6u);
  EXPECT_TRUE((*items)[0].isObject());
  // Names come out sorted, although "b" stands first in the text.
  EXPECT_EQ((*items)[0].memberNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE((*items)[1].isString());
  EXPECT_EQ((*items)[2].toString(), "3");
  EXPECT_EQ((*items)[3].toString(), "true");
  EXPECT_EQ((*items)[4].toString(), "null");
  EXPECT_TRUE((*items)[5].isArray());
  EXPECT_TRUE((*items)[5].items()->empty());

  // items() tells a non-array (no value) from an empty array (an empty list); itemsOrEmpty() gives
  // an empty list for both.
  EXPECT_FALSE((*items)[0].items().has_value());
  EXPECT_TRUE((*items)[0].itemsOrEmpty().empty());
  EXPECT_TRUE(value.memberNames().empty());
  EXPECT_EQ(JsonValue::wrap(value).toString(), value.toString());
}

TEST(JsonValue, ParsesExactlyOneValueOrNothing) {
  EXPECT_EQ(parsed("\"x\"").text(), "x");
  EXPECT_EQ(parsed(" 5 ").text(), "5");
  EXPECT_EQ(parsed("null").toString(), "null");
  // A UTF-8 byte order mark before the value is skipped.
  EXPECT_TRUE(parsed("\xEF\xBB\xBF{}").isObject());
  // Several of these would pass a parser that wraps the text in brackets or stops after the first
  // value: "1,2" would become the array [1,2].
  for (const char* bad : {"", "   ", "<html></html>", "1,2", "1],[2", "[1]]", "{\"a\":}", "[1", "'x'", "nul", "]"}) {
    std::string why;
    EXPECT_FALSE(JsonValue::parse(bad, &why).has_value()) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

TEST(JsonValue, DeepNestingIsRefusedNotACrash) {
  // Recursion 100000 levels deep could exhaust the stack, so a depth limit has to stop it, yet 500
  // levels must still parse.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(JsonValue::parse(deep).has_value());
  const std::string fine = std::string(500, '[') + std::string(500, ']');
  EXPECT_TRUE(JsonValue::parse(fine).has_value());
}

TEST(JsonValue, ToStringIsCompactJson) {
  EXPECT_EQ(parsed(R"( { "a" : [ 1 , "中" , null ] } )").toString(), R"({"a":[1,"中",null]})");
  // Unlike text(), toString() keeps a string's quotes and escapes.
  EXPECT_EQ(parsed("\"q\\\"\"").toString(), "\"q\\\"\"");
  EXPECT_EQ(parsed("12345678901234567").toString(), "12345678901234567");
  EXPECT_EQ(JsonValue().toString(), "null");
}

}  // namespace
