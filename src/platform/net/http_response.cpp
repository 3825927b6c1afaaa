/*
 * Scans the headers in stored order, so a repeated name gives its earliest value.
 */
#include "platform/net/http_response.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> HttpResponse::header(const std::string& name) const {
  auto sameName = [&](const std::pair<std::string, std::string>& h) {
    // With both ends given, names of different lengths compare unequal and neither is read past
    // its end.
    return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  auto it = std::find_if(headers_.begin(), headers_.end(), sameName);
  if (it == headers_.end()) return std::nullopt;
  return it->second;
}
