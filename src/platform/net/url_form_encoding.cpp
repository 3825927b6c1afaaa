/*
 * Joins request parameters into an encoded query and splices such a query into a URL ahead of its
 * fragment.
 */
#include "platform/net/url_form_encoding.h"

#include "platform/base/text.h"

namespace net {

std::string formEncode(const HttpParameters& parameters) {
  std::string out;
  for (const auto& [name, value] : parameters) {
    // Even an empty name and value add "=", so out is empty only before the first pair.
    if (!out.empty()) out += '&';
    out += base::text::percentEncodePathSegment(name);
    out += '=';
    out += base::text::percentEncodePathSegment(value);
  }
  return out;
}

std::string appendQuery(const std::string& url, const std::string& encodedQuery) {
  if (encodedQuery.empty()) return url;
  const auto hash = url.find('#');
  std::string head = url.substr(0, hash);
  const std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
  const auto question = head.find('?');
  if (question == std::string::npos) {
    head += '?';
  } else if (head.back() != '?' && head.back() != '&') {
    // "a?x=1#f" with "y=2" gives "a?x=1&y=2#f".
    head += '&';
  }
  return head + encodedQuery + fragment;
}

}  // namespace net
