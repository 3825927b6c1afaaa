#pragma once
// Text helpers on UTF-8 strings.
#include <string>
#include <vector>

namespace base::text {

// Removes the platform's white space from both ends: tab (U+0009) and every
// character of Unicode category Zs (space, U+00A0, U+3000, ...). Line breaks
// are not white space here and stay.
std::string trim(const std::string& s);

// Trims white space and line ends (the set used for XML character data).
std::string trimWhitespaceAndNewlines(const std::string& s);

// The extended grapheme clusters of `s` (user-perceived characters), each as
// its UTF-8 bytes, in order.
std::vector<std::string> graphemes(const std::string& s);

// Percent-encodes `s` (UTF-8) as one URL path segment: every byte outside the
// unreserved set A-Z a-z 0-9 - . _ ~ is written as %XX, so "/", "?", "#", "%"
// and space are all encoded.
std::string percentEncodePathSegment(const std::string& s);

// `s` made safe to write to a terminal: tab, line feed and carriage return
// become \t, \n and \r; the other control characters (C0, DEL, C1) and
// bytes that are not UTF-8 become \xNN (\u00NN for a C1 character). Other
// text, Chinese included, stays as it is.
std::string escapeControls(const std::string& s);

}  // namespace base::text
