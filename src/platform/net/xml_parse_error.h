#pragma once
// Why the event parser stopped.
#include <string>

namespace xml {

struct ParseError {
  int code = 0;  // libxml2's error number
  int line = 0;
  int column = 0;
  // "XML error at line L, column C: <libxml2's message>"
  std::string description;
};

}  // namespace xml
