/*
 * Turns the raw text of a request into decoded strings: path segments, query or form pairs, and
 * cookies. The path and form parsers cut the still-encoded text at its separators first and decode
 * each piece afterwards, so an escaped separator stays inside its piece, and one malformed escape
 * makes the whole result none. Cookies are split and trimmed without percent-decoding. The
 * functions share no state and can be called in any order.
 */
#include "url_coding.h"

namespace standin::url {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> decode(std::string_view text, bool plusAsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '%') {
      // A digit past the end counts as a bad one, so "%4" fails just as "%zz" does. "%2F" gives 2
      // * 16 + 15 = 47, a slash.
      int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
      int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      // With the loop's own step this passes the whole escape, so decoded text is not scanned
      // again: "%2541" becomes "%41", not "A".
      i += 2;
    } else if (c == '+' && plusAsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::optional<std::vector<std::string>> pathSegments(std::string_view rawPath) {
  if (rawPath.empty() || rawPath.front() != '/') return std::nullopt;
  std::vector<std::string> segments;
  std::size_t start = 1;
  while (true) {
    std::size_t slash = rawPath.find('/', start);
    std::string_view piece = rawPath.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                      : slash - start);
    auto decoded = decode(piece, false);
    if (!decoded) return std::nullopt;
    // Empty pieces are kept: "/" gives one empty segment and "/a/" gives "a" and "".
    segments.push_back(std::move(*decoded));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return segments;
}

std::optional<HeaderList> parseForm(std::string_view text) {
  HeaderList fields;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t amp = text.find('&', start);
    std::string_view pair = text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    if (!pair.empty()) {
      std::size_t eq = pair.find('=');
      // Without "=", eq is npos and the whole pair is the name. Only the first "=" splits, so
      // "a=b=c" gives "a" and "b=c".
      auto name = decode(pair.substr(0, eq), true);
      auto value = eq == std::string_view::npos ? std::optional<std::string>("") : decode(pair.substr(eq + 1), true);
      if (!name || !value) return std::nullopt;
      fields.emplace_back(std::move(*name), std::move(*value));
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return fields;
}

std::map<std::string, std::string> parseCookies(std::string_view header) {
  std::map<std::string, std::string> cookies;
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t semi = header.find(';', start);
    std::string_view part = header.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
    std::size_t eq = part.find('=');
    if (eq != std::string_view::npos) {
      std::string_view name = trim(part.substr(0, eq));
      std::string_view value = trim(part.substr(eq + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      // emplace leaves an existing entry alone, so the first of two cookies with the same name
      // wins.
      if (!name.empty()) cookies.emplace(std::string(name), std::string(value));
    }
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  return cookies;
}

}  // namespace standin::url
