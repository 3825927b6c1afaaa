/*
 * Checks the text helpers with tables of input and expected output: trimming, splitting into
 * user-perceived characters, percent encoding and escaping of control characters. The inputs lean
 * towards Unicode edges and bytes that are not valid UTF-8, which must come through unharmed or be
 * written out byte by byte.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace {

// One input with the result of each trim function. They differ only where a line break stands at
// an end.
struct TrimCase {
  const char* input;
  const char* trimmed;
  const char* trimmedWithNewlines;
};
// Without this, a failed case would be printed as the raw bytes of the struct, that is, its
// pointers.
void PrintTo(const TrimCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.input)); }

class BaseTextTrim : public testing::TestWithParam<TrimCase> {};

TEST_P(BaseTextTrim, TrimsWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(base::text::trim(GetParam().input), GetParam().trimmed);
  EXPECT_EQ(base::text::trimWhitespaceAndNewlines(GetParam().input), GetParam().trimmedWithNewlines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseTextTrim,
    testing::Values(TrimCase{"", "", ""}, TrimCase{" \t ", "", ""},
                    TrimCase{"\tabc\t", "abc", "abc"},
                    TrimCase{"\u3000货票\u3000", "货票", "货票"},               // ideographic space
                    TrimCase{"\u00A0x\u00A0", "x", "x"},                       // no-break space
                    TrimCase{"\u2000\u200A\u202F\u205F\u1680x", "x", "x"},     // more of Zs
                    TrimCase{"  a b  ", "a b", "a b"},                         // inner space stays
                    TrimCase{"\nab\n", "\nab\n", "ab"},                        // line breaks stay
                    TrimCase{" \r\n x \u2028\u0085 ", "\r\n x \u2028\u0085", "x"},
                    TrimCase{"\u200Bx", "\u200Bx", "\u200Bx"},                 // zero width space is not Zs
                    TrimCase{" \xFF ", "\xFF", "\xFF"}));                      // a stray byte is kept

struct GraphemeCase {
  const char* text;
  std::size_t count;
};
void PrintTo(const GraphemeCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.text)); }

class BaseTextGraphemes : public testing::TestWithParam<GraphemeCase> {};

TEST_P(BaseTextGraphemes, CountsUserPerceivedCharacters) {
  EXPECT_EQ(base::text::graphemes(GetParam().text).size(), GetParam().count) << GetParam().text;
}

// Flag letters pair up from the left, so five of them make two flags and a single letter, 3 in
// all. CR and LF count as one, which gives "a\r\nb" 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseTextGraphemes,
    testing::Values(GraphemeCase{"", 0}, GraphemeCase{"一二三四五六七八", 8},
                    GraphemeCase{"e\u0301\u0308", 1},                                     // two combining marks
                    GraphemeCase{"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 1},  // ZWJ family
                    GraphemeCase{"\U0001F1E8\U0001F1F3", 1},                                // a flag
                    GraphemeCase{"\U0001F1E8\U0001F1F3\U0001F1FA\U0001F1F8\U0001F1E9", 3},  // two flags and a half
                    GraphemeCase{"\U0001F44D\U0001F3FD", 1},                                // skin tone
                    GraphemeCase{"\r\n", 1}, GraphemeCase{"a\r\nb", 3}));

// The pieces must join to the input again: the accent stays a separate code point behind its "e"
// and is not merged into one character.
TEST(BaseTextGraphemes, SplitsIntoTheOriginalBytes) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::vector<std::string> expected = {"车", "e\u0301", family, "1"};
  EXPECT_EQ(base::text::graphemes("车e\u0301" + family + "1"), expected);
}

TEST(BaseTextPercentEncoding, EncodesEverythingOutsideTheUnreservedSet) {
  // A percent sign is encoded too, so "d%e" becomes "d%25e" and text that is already encoded would
  // be encoded twice. Other characters go byte by byte: 货 is %E8%B4%A7. The last input gives its
  // length, as the zero byte would otherwise end it.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a/b?c#d%e f", "a%2Fb%3Fc%23d%25e%20f"},
      {"+&=:@!*'()", "%2B%26%3D%3A%40%21%2A%27%28%29"},
      {"货票", "%E8%B4%A7%E7%A5%A8"},
      {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
  };
  for (const auto& [input, encoded] : cases) EXPECT_EQ(base::text::percentEncodePathSegment(input), encoded) << input;
}

TEST(BaseTextEscaping, ControlCharactersAndBytesThatAreNotUtf8AreWrittenOut) {
  // Valid UTF-8 stays as it is unless it is a control character. \xe8\xb4 is a three-byte
  // character without its last byte, so both bytes are written out, while \xc2\xa0 lies just past
  // the control range and is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"plain 货票 text", "plain 货票 text"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"bell\x07 del\x7f", "bell\\x07 del\\x7F"},
      {"csi\xc2\x9b" "2J", "csi\\u009B2J"},  // a C1 control as UTF-8
      {"lone\x9b byte", "lone\\x9B byte"},
      {"cut\xe8\xb4", "cut\\xE8\\xB4"},
      {"\xc2\xa0nbsp", "\xc2\xa0nbsp"},
  };
  for (const auto& [raw, escaped] : cases) EXPECT_EQ(base::text::escapeControls(raw), escaped) << escaped;
}

}  // namespace
