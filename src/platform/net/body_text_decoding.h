#pragma once
// Turns an answer body into UTF-8 text by the charset its Content-Type
// declares ("text/xml; charset=GBK"), or as UTF-8 when it declares none or
// one that is not known here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace net {

// The charset parameter of a Content-Type value, unquoted; "" when absent.
std::string charsetOf(const std::string& contentType);

// The body as UTF-8 text, or none when the bytes are not valid text in that
// charset (a byte order mark at the start is dropped).
std::optional<std::string> decodeBodyText(const std::vector<std::uint8_t>& body, const std::string& contentType);

}  // namespace net
