/*
 * Checks the URL helpers against literal inputs: single escapes, whole paths, form bodies and
 * Cookie headers. A broken escape makes decode, pathSegments and parseForm return nullopt for the
 * entire input, while parseCookies drops the bad parts and keeps the rest.
 */
#include "url_coding.h"

#include <gtest/gtest.h>

using standin::HeaderList;
namespace url = standin::url;

TEST(UrlCoding, DecodesEachEscapeOnce) {
  struct Case {
    std::string text;
    bool plusAsSpace;
    std::optional<std::string> decoded;
  } cases[] = {
      {"abc", false, "abc"},
      {"a%2Fb", false, "a/b"},
      {"%252F", false, "%2F"},  // decoded once only
      {"%E4%B8%AD", false, "中"},
      {"a+b", false, "a+b"},
      {"a+b", true, "a b"},
      {"%2b", true, "+"},
      {"%", false, std::nullopt},
      {"%4", false, std::nullopt},
      {"%zz", false, std::nullopt},
      {"", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(url::decode(c.text, c.plusAsSpace), c.decoded) << c.text;
}

TEST(UrlCoding, SplitsPathIntoDecodedSegments) {
  EXPECT_EQ(url::pathSegments("/hyService/slid/SL1/139"),
            (std::vector<std::string>{"hyService", "slid", "SL1", "139"}));
  // The path is split before decoding, so %2F becomes a slash inside its segment and does not
  // start a new one.
  EXPECT_EQ(url::pathSegments("/hyService/ydh/A%2FB%3F%23%20C"),
            (std::vector<std::string>{"hyService", "ydh", "A/B?# C"}));
  EXPECT_EQ(url::pathSegments("/hyService/ydh/"), (std::vector<std::string>{"hyService", "ydh", ""}));
  EXPECT_EQ(url::pathSegments("no-slash"), std::nullopt);
  EXPECT_EQ(url::pathSegments("/a/%zz"), std::nullopt);
}

TEST(UrlCoding, ParsesFormFieldsInOrder) {
  EXPECT_EQ(url::parseForm("name=*%E5%BC%A0+%E4%B8%89&mobile=139&flag&&empty="),
            (HeaderList{{"name", "*张 三"}, {"mobile", "139"}, {"flag", ""}, {"empty", ""}}));
  // Empty input is a valid form without fields, distinct from the nullopt of a broken one.
  EXPECT_EQ(url::parseForm(""), HeaderList{});
  EXPECT_EQ(url::parseForm("a=%G1"), std::nullopt);
}

TEST(UrlCoding, ParsesCookieHeader) {
  // Parts without '=' or without a name are dropped; blanks around names and values and the quotes
  // around dark are removed.
  auto cookies = url::parseCookies("JSESSIONID=ABC123; theme=\"dark\";broken; =x; last = 1 ");
  EXPECT_EQ(cookies, (std::map<std::string, std::string>{{"JSESSIONID", "ABC123"}, {"theme", "dark"}, {"last", "1"}}));
}
