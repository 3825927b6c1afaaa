#pragma once
// URL-form encoding of request parameters (UTF-8): "name=value" pairs joined
// by "&", every byte outside A-Z a-z 0-9 - . _ ~ written as %XX, so "&", "=",
// "+", "%", space and non-ASCII text arrive as they were given.
#include <string>

#include "platform/net/http_method.h"

namespace net {

std::string formEncode(const HttpParameters& parameters);

// `url` with `encodedQuery` added to its query: after "?" when the URL has no
// query yet, after "&" when it has one, and before any "#fragment". An empty
// `encodedQuery` leaves the URL as it is.
std::string appendQuery(const std::string& url, const std::string& encodedQuery);

}  // namespace net
