/*
 * Splits the text into graphemes, so no character is cut in half.
 */
#include "cargo/mobile_number_mask.h"

#include <vector>

#include "platform/base/text.h"

std::string maskMobileNumber(const std::string& number) {
  const std::vector<std::string> chars = base::text::graphemes(number);
  const std::size_t n = chars.size();
  // At 7 the kept parts are 0-2 and 3-6; at 6 they would share character 2.
  if (n < 7) return number;
  std::string out;
  for (std::size_t i = 0; i < 3; ++i) out += chars[i];
  out += "****";
  for (std::size_t i = n - 4; i < n; ++i) out += chars[i];
  return out;
}
