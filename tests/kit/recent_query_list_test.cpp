// The recent numbers of a query screen in the user defaults.
#include <gtest/gtest.h>

#include "kit/recent_query_list.h"
#include "platform/base/user_defaults.h"
#include "support/ui_test.h"

namespace {

class RecentQueryListTest : public testsupport::UiTest {
 protected:
  // The list as a new launch of the app reads it from the file.
  std::optional<base::DefaultsArray> afterRestart(const RecentQueryList& list) {
    base::UserDefaults::reset();
    return list.entries();
  }
  static base::DefaultsArray items(std::initializer_list<const char*> numbers) {
    base::DefaultsArray out;
    for (auto n : numbers) out.emplace_back(n);
    return out;
  }
};

TEST_F(RecentQueryListTest, NewNumbersGoInFrontAndKnownOnesKeepTheirPlace) {
  RecentQueryList list("ydcx");
  EXPECT_EQ(list.entries(), std::nullopt);

  list.remember("A");
  EXPECT_EQ(afterRestart(list), items({"A"}));
  list.remember("B");
  EXPECT_EQ(afterRestart(list), items({"B", "A"}));

  // Remembering a known number stores and flushes again: a value set in
  // memory meanwhile reaches the file with it.
  base::UserDefaults::standard().setObject("marker", std::string("unsaved"));
  list.remember("A");
  EXPECT_EQ(afterRestart(list), items({"B", "A"}));
  EXPECT_TRUE(base::UserDefaults::standard().valueForKey("marker"));

  list.remember("C");
  EXPECT_EQ(afterRestart(list), items({"C", "B", "A"}));
  EXPECT_EQ(RecentQueryList("pscx").entries(), std::nullopt) << "each screen has its own key";
}

TEST_F(RecentQueryListTest, OnlyTheWholeStringMakesANumberKnown) {
  RecentQueryList list("cxh");
  for (const char* n : {"1234", "12 34", "1234 ", "1234"}) list.remember(n);
  EXPECT_EQ(afterRestart(list), items({"1234 ", "12 34", "1234"}));
}

TEST_F(RecentQueryListTest, HasNoLimit) {
  RecentQueryList list("slgj");
  for (int i = 0; i < 200; ++i) list.remember("N" + std::to_string(i));
  auto stored = afterRestart(list);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->size(), 200u);
  EXPECT_EQ(stored->front(), "N199");
  EXPECT_EQ(stored->back(), "N0");
}

TEST_F(RecentQueryListTest, DamagedValuesAreReadCalmly) {
  RecentQueryList list("pscx");
  auto& defaults = base::UserDefaults::standard();
  // An entry that is no string stays where it is and never equals a number.
  defaults.setObject("pscx", base::DefaultsArray{std::nullopt, std::string("A")});
  list.remember("B");
  EXPECT_EQ(list.entries(), (base::DefaultsArray{std::string("B"), std::nullopt, std::string("A")}));
  // A value that is no list counts as no list: the next number starts one.
  defaults.setObject("pscx", std::string("not a list"));
  EXPECT_EQ(list.entries(), std::nullopt);
  list.remember("C");
  EXPECT_EQ(afterRestart(list), items({"C"}));
}

}  // namespace
