#pragma once
// An error of the local data store: a domain, a code, a user-info map and
// the error that caused it, if any.
#include <map>
#include <memory>
#include <string>

namespace store {

// User-info keys.
inline constexpr const char* kLocalizedDescriptionKey = "localizedDescription";
inline constexpr const char* kLocalizedFailureReasonKey = "localizedFailureReason";
inline constexpr const char* kFilePathKey = "filePath";
inline constexpr const char* kReasonKey = "reason";

// The domain of errors reported by SQLite; the code is SQLite's result code.
inline constexpr const char* kSqliteErrorDomain = "store.SQLite";

struct Error {
  std::string domain;
  int code = 0;
  std::map<std::string, std::string> userInfo;
  std::shared_ptr<Error> underlying;

  // `Error Domain=<domain> Code=<code> "<localized description>"`, the last
  // part only when the user info has one.
  std::string description() const;
  // The user info on one line, `{key = value; ...}`, with the underlying
  // error's description under "underlyingError".
  std::string userInfoDescription() const;
};

}  // namespace store
