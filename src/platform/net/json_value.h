#pragma once
// A decoded JSON value (on QtCore's JSON), cheap to copy and immutable.
// Reading never fails: a member that is absent, or asked of something that is
// no object, is the null value, so chains like v.member("a").member("b").text()
// are safe on any answer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class JsonValue {
 public:
  // The null value.
  JsonValue();

  // Parses one JSON text: an object, an array or a bare scalar ("x", 5,
  // true, null) with white space around it. None when it is not JSON;
  // `errorDescription`, when given, then says why. Nesting deeper than about
  // a thousand levels is refused.
  static std::optional<JsonValue> parse(const std::string& text, std::string* errorDescription = nullptr);

  // The decoded value of an answer as the app's screens take it.
  static JsonValue wrap(const JsonValue& decoded) { return decoded; }

  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // The member `key` of an object; the null value when absent or when this
  // is no object.
  JsonValue member(const std::string& key) const;
  // The member names of an object, sorted; empty for anything else.
  std::vector<std::string> memberNames() const;

  // The value as text: "" when null or absent; a string as it is; a number
  // in decimal (integers within the signed 64-bit range exactly; other
  // numbers in the shortest form that reads back to the same double);
  // "true" or "false"; "" for an array or an object.
  std::string text() const;

  // The elements of an array; none when this is no array.
  std::optional<std::vector<JsonValue>> items() const;
  // The elements of an array; empty when this is no array.
  std::vector<JsonValue> itemsOrEmpty() const;

  // Compact JSON, for console lines ("null" for the null value).
  std::string toString() const;

 private:
  struct Impl;
  explicit JsonValue(std::shared_ptr<const Impl> impl);
  std::shared_ptr<const Impl> impl_;
};
