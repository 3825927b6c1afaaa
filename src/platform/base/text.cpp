/*
 * Works on UTF-8 strings without keeping state between calls. Trimming and escaping share a
 * decoder that walks the string one code point at a time and moves at least one byte forward, so
 * their loops end on malformed input too. Trimming keeps such bytes, while escaping writes them as
 * hex. Grapheme splitting goes through Qt's UTF-16 text instead, and percent-encoding looks at
 * single bytes.
 */
#include "platform/base/text.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace base::text {
namespace {

// Decodes the UTF-8 sequence at `s[i]`. Returns the code point and its length
// in bytes; a malformed sequence comes back as one byte that is no character
// (so it never counts as white space).
struct Decoded {
  char32_t codePoint;
  std::size_t length;
};
// Four bytes carry at most 21 bits, so no decoded value can equal this.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// `i` must be below s.size(). For E3 80 80 the lead byte gives length 3 and the bits 3; each
// following byte shifts in six more, which makes 0x3000, the ideographic space.
Decoded decodeAt(const std::string& s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return {kNoCharacter, 1};
  }
  // Tested before the following bytes are read, so a sequence cut off by the end of the string is
  // not read past it.
  if (i + length > s.size()) return {kNoCharacter, 1};
  for (std::size_t k = 1; k < length; ++k) {
    // With length 1 the caller resumes at the very next byte, so a good character after a broken
    // lead byte is not swallowed.
    if ((byte(i + k) & 0xC0) != 0x80) return {kNoCharacter, 1};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, length};
}

// Tab and the characters of Unicode category Zs.
bool isWhiteSpace(char32_t c) {
  return c == 0x09 || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isNewline(char32_t c) {
  return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

template <typename Predicate>
std::string trimWhere(const std::string& s, Predicate trimmed) {
  // s.size() also means that nothing has been kept yet. For "  a b " begin becomes 2 and end 5,
  // giving "a b"; if all is trimmed, end stays 0 and the result is empty.
  std::size_t begin = s.size();  // first byte that stays
  std::size_t end = 0;           // one past the last byte that stays
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    if (!trimmed(d.codePoint)) {
      if (begin == s.size()) begin = i;
      end = i + d.length;
    }
    i += d.length;
  }
  return begin < end ? s.substr(begin, end - begin) : std::string();
}

}  // namespace

std::string trim(const std::string& s) { return trimWhere(s, isWhiteSpace); }

std::string trimWhitespaceAndNewlines(const std::string& s) {
  return trimWhere(s, [](char32_t c) { return isWhiteSpace(c) || isNewline(c); });
}

std::vector<std::string> graphemes(const std::string& s) {
  // Boundaries are positions in UTF-16 units, not bytes, so the pieces are cut from this text and
  // converted back.
  const QString text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  std::vector<std::string> clusters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
    if (next > start) clusters.push_back(text.mid(start, next - start).toStdString());
    start = next;
  }
  return clusters;
}

std::string percentEncodePathSegment(const std::string& s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the worst case, so the string never has to grow.
  out.reserve(s.size() * 3);
  for (const char ch : s) {
    // As a signed char, a byte such as 0xE4 would be negative and its shifted value no valid index
    // into kHex; here it gives %E4.
    const auto b = static_cast<unsigned char>(ch);
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                            (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0x0F]);
    }
  }
  return out;
}

std::string escapeControls(const std::string& s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto hex = [&](const char* prefix, unsigned value) {
    return std::string(prefix) + kHex[(value >> 4) & 0x0F] + kHex[value & 0x0F];
  };
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    if (d.codePoint == '\t') {
      out += "\\t";
    } else if (d.codePoint == '\n') {
      out += "\\n";
    } else if (d.codePoint == '\r') {
      out += "\\r";
    } else if (d.codePoint == kNoCharacter || d.codePoint < 0x20 || d.codePoint == 0x7F) {
      // Prints the byte from the string, because kNoCharacter says nothing about which byte was
      // malformed.
      out += hex("\\x", static_cast<unsigned char>(s[i]));
    } else if (d.codePoint >= 0x80 && d.codePoint <= 0x9F) {
      out += hex("\\u00", d.codePoint);
    } else {
      out.append(s, i, d.length);
    }
    i += d.length;
  }
  return out;
}

}  // namespace base::text
