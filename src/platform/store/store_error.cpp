/*
 * Turns a store error into text, either its domain, code and localized description or its user
 * info with the underlying error.
 */
#include "platform/store/store_error.h"

namespace store {

std::string Error::description() const {
  std::string out = "Error Domain=" + domain + " Code=" + std::to_string(code);
  const auto it = userInfo.find(kLocalizedDescriptionKey);
  if (it != userInfo.end()) out += " \"" + it->second + "\"";
  return out;
}

std::string Error::userInfoDescription() const {
  std::string out = "{";
  const char* separator = "";
  for (const auto& [key, value] : userInfo) {
    out += separator + key + " = \"" + value + "\"";
    // Set only after an entry, so with an empty map the underlying error directly follows "{".
    separator = "; ";
  }
  if (underlying) out += std::string(separator) + "underlyingError = " + underlying->description();
  return out + "}";
}

}  // namespace store
