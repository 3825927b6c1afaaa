#pragma once
// Percent-decoding of paths, queries and URL-form bodies, and Cookie headers.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin.h"

namespace standin::url {

// Decodes "%XY" escapes once (and "+" as a space when asked); none when an
// escape is malformed.
std::optional<std::string> decode(std::string_view text, bool plusAsSpace);

// The segments of a path such as "/a/b%2Fc" ("a", "b/c"), each decoded once;
// none when an escape is malformed or the path does not start with "/".
std::optional<std::vector<std::string>> pathSegments(std::string_view rawPath);

// "a=1&b=%E4%B8%AD" as ordered pairs; a name without "=" gets an empty value.
// None when an escape is malformed.
std::optional<HeaderList> parseForm(std::string_view text);

// "a=1; b=2" as a map; malformed parts are skipped.
std::map<std::string, std::string> parseCookies(std::string_view header);

}  // namespace standin::url
