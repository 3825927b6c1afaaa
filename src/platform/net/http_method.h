#pragma once
// The HTTP methods the app uses and the parameter map of a request.
#include <map>
#include <string>

enum class HttpMethod { GET, POST };

// Request parameters, name to value, both UTF-8. A std::map, so the
// parameters go out sorted by name.
using HttpParameters = std::map<std::string, std::string>;
