/*
 * Checks maskMobileNumber against pairs of input and expected text, from empty input to characters
 * made of several code points.
 */
#include "cargo/mobile_number_mask.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
  const char* number;
  const char* masked;
};
// Lets gtest show a failing case by its number instead of the struct's bytes.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.number; }

class MobileNumberMask : public testing::TestWithParam<MaskCase> {};

TEST_P(MobileNumberMask, KeepsThreeAndFourCharactersAroundFourStars) {
  EXPECT_EQ(maskMobileNumber(GetParam().number), GetParam().masked);
}

// In the last case e and its accent count as one, so the 11 characters split into 138, four hidden
// ones (the accented e, 1, 2, 3) and 4567.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileNumberMask,
    testing::Values(MaskCase{"13812345678", "138****5678"},    // 11: same length
                    MaskCase{"138123456789", "138****6789"},   // 12: one shorter
                    MaskCase{"1234567", "123****4567"},        // 7: nothing hidden, stars added
                    MaskCase{"123456", "123456"},              // 6: unchanged
                    MaskCase{"", ""},
                    MaskCase{"一二三四五六七八", "一二三****五六七八"},
                    MaskCase{"一二三四五六", "一二三四五六"},
                    // A character of several code points counts once.
                    MaskCase{"1\U0001F468\u200D\U0001F469\u200D\U0001F467" "345678",
                             "1\U0001F468\u200D\U0001F469\u200D\U0001F467" "3****5678"},
                    MaskCase{"138e\u03011234567", "138****4567"}));

}  // namespace
