/*
 * Checks how form parameters are percent-encoded and joined, and how a query is added to a URL
 * that may already have a query or a fragment.
 */
#include <gtest/gtest.h>

#include "platform/net/url_form_encoding.h"

namespace {

TEST(AppendQuery, JoinsWithTheRightSeparatorBeforeAnyFragment) {
  struct Case {
    const char* url;
    const char* query;
    const char* expected;
  };
  for (const Case& c : {
           Case{"http://h/p", "a=1", "http://h/p?a=1"},
           Case{"http://h/p?update=0.52", "a=1", "http://h/p?update=0.52&a=1"},
           Case{"http://h/p?", "a=1", "http://h/p?a=1"},
           Case{"http://h/p?x=1&", "a=1", "http://h/p?x=1&a=1"},
           Case{"http://h/p#top", "a=1", "http://h/p?a=1#top"},
           Case{"http://h/p?x=1#top", "a=1", "http://h/p?x=1&a=1#top"},
           Case{"http://h/p?x=1", "", "http://h/p?x=1"},
       }) {
    EXPECT_EQ(net::appendQuery(c.url, c.query), c.expected) << c.url;
  }
}

TEST(FormEncode, EncodesNamesAndValuesAndJoinsThemInNameOrder) {
  // Upper case sorts before lower case, so QUERY_CAPTCA comes first. A space becomes %20, not a
  // plus sign, and an empty value keeps its name.
  EXPECT_EQ(net::formEncode({{"xz", "ABCD"}, {"xh", ""}, {"QUERY_CAPTCA", "a b+c"}}), "QUERY_CAPTCA=a%20b%2Bc&xh=&xz=ABCD");
  EXPECT_EQ(net::formEncode({}), "");
}

}  // namespace
