#pragma once
// Pieces of the hostile XML answers that the readers' tests, the form's tests
// and the form answer's benchmark build. Header only.
#include <algorithm>
#include <cstddef>
#include <string>

namespace hostilexml {

inline std::string repeated(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A root element "string" holding `number`, with as many attributes of
// distinct names as fit in about `size` bytes.
inline std::string manyAttributes(std::size_t size, const std::string& number) {
  std::string xml = "<string";
  for (int i = 0; xml.size() + number.size() + 30 < size; ++i) xml += " a" + std::to_string(i) + "=\"x\"";
  return xml + ">" + number + "</string>";
}

// The document followed by blanks up to `size` bytes.
inline std::string paddedTo(std::string xml, std::size_t size) {
  xml.resize(std::max(size, xml.size()), ' ');
  return xml;
}

}  // namespace hostilexml
