// Reading the acceptance number from the form endpoint's XML answer.
#include "shipping/acceptance_number.h"

#include <gtest/gtest.h>

#include "support/hostile_xml.h"

namespace {

using hostilexml::manyAttributes;
using hostilexml::paddedTo;

// One body and what reading it must give. A null `number` means the read has to fail. `name` also
// becomes the test's suffix, so it has to be unique and made only of letters and digits.
struct NumberCase {
  const char* name;
  std::string body;
  const char* number;  // nullptr: no number
};
// GoogleTest finds this overload through the argument's type and prints the case's name, rather
// than dumping the struct's bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
class AcceptanceNumberTest : public ::testing::TestWithParam<NumberCase> {};

// One body serves both outcomes. The failure branch returns early because a failed read has no
// number to compare. The value or error streamed after each assertion is evaluated only if that
// assertion fails, so `value()` is touched there only on a read that succeeded.
TEST_P(AcceptanceNumberTest, IsTheRootTextAsItStands) {
  const auto read = acceptanceNumber(GetParam().body);
  if (!GetParam().number) {
    ASSERT_TRUE(read.isFailure()) << read.value();
    EXPECT_EQ(read.error().code, -1);
    EXPECT_FALSE(read.error().description.empty());
    return;
  }
  ASSERT_TRUE(read.isSuccess()) << read.error().description;
  EXPECT_EQ(read.value(), GetParam().number);
}
// Text is joined in document order, so `A`, `1`, `2`, `3`, `4` from nested and sibling nodes give
// `A1234`. White space beside text in the same node stays, while nodes of nothing but white space
// are dropped. A root left with no other text is a failure, and the ideographic space U+3000
// counts as white space here. The size limit is inclusive: 65536 bytes are read and 65537 are
// refused, whatever the body holds.
INSTANTIATE_TEST_SUITE_P(
    Bodies, AcceptanceNumberTest,
    ::testing::Values(
        NumberCase{"ServiceAnswer",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<string xmlns=\"http://tempuri.org/\">SL2612190001</string>",
                   "SL2612190001"},
        NumberCase{"SplitOverChildrenInOrder", "<r>A<b>1<c>2</c></b>3<d/>4</r>", "A1234"},
        NumberCase{"SpacesAroundKept", "<string>  SL1  </string>", "  SL1  "},
        NumberCase{"BlankNodesBetweenChildrenDropped", "<r>\n  <a>SL</a>\n  <b>1</b>\n</r>", "SL1"},
        NumberCase{"CdataIsText", "<string><![CDATA[<SL&1>]]></string>", "<SL&1>"},
        NumberCase{"EntitiesDecoded", "<string>SL&amp;1&#x53D7;</string>", "SL&1受"},
        NumberCase{"ChineseText", "<string>受理号一</string>", "受理号一"},
        NumberCase{"DeclaredEncodingIgnored", "<?xml version=\"1.0\" encoding=\"GBK\"?><string>受理</string>", "受理"},
        NumberCase{"AttributesAndNamespaceIgnored", "<x:n xmlns:x=\"urn:a\" id=\"7\">N7</x:n>", "N7"},
        NumberCase{"Empty", "", nullptr},
        NumberCase{"NotWellFormed", "<string>SL1</strin>", nullptr},
        NumberCase{"PlainText", "Access denied.", nullptr},
        NumberCase{"DeclarationOnly", "<?xml version=\"1.0\"?>", nullptr},
        NumberCase{"EmptyRoot", "<string/>", nullptr},
        NumberCase{"RootWithOnlyEmptyChildren", "<r><a/><b></b></r>", nullptr},
        NumberCase{"RootOfWhiteSpaceAndLineBreaks", "<string> \t\r\n\u3000</string>", nullptr},
        NumberCase{"ExternalEntityNotFetched",
                   "<!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><s>&x;</s>", nullptr},
        NumberCase{"UndeclaredEntityAfterAnExternalSubset",
                   "<!DOCTYPE string SYSTEM \"http://127.0.0.1:1/x.dtd\"><string>SL26&e;12190088</string>", nullptr},
        NumberCase{"PlainAnswerOfSixtyKilobytes", paddedTo("<string>SL2612190099</string>", 60000), "SL2612190099"},
        NumberCase{"PlainAnswerAtTheLimit", paddedTo("<string>SL2612190099</string>", 65536), "SL2612190099"},
        NumberCase{"PlainAnswerOverTheLimit", paddedTo("<string>SL2612190099</string>", 65537), nullptr},
        NumberCase{"ManyAttributesOverTheLimit", paddedTo(manyAttributes(65537, "SL2612190066"), 65537), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The body is over the limit and also carries a DOCTYPE, so the wording of the error shows which
// check answered. `1 << 20` is 1048576, the size the message must name.
TEST(AcceptanceNumberLimitTest, AnAnswerOverTheLimitIsRefusedUnreadWithItsSize) {
  const auto read = acceptanceNumber(paddedTo("<!DOCTYPE string><string>SL1</string>", 1 << 20));
  ASSERT_TRUE(read.isFailure());
  EXPECT_EQ(read.error().code, -1);
  EXPECT_NE(read.error().description.find("1048576 bytes"), std::string::npos) << read.error().description;
  EXPECT_EQ(read.error().description.find("document type"), std::string::npos) << "refused before it is read";
}

// The number is appended untrimmed: `" 7 "` keeps both its spaces, just as the reader keeps them.
TEST(AcceptanceLineTest, PutsTheNumberAfterTheAsciiColon) {
  EXPECT_EQ(acceptanceLine("SL1"), "受理成功!请牢记受理号:SL1");
  EXPECT_EQ(acceptanceLine(" 7 "), "受理成功!请牢记受理号: 7 ");
}

}  // namespace
