#pragma once
// The outcome handed to a request's handler: success with a value, or failure
// with an HttpError.
#include <utility>
#include <variant>

#include "platform/net/http_error.h"

template <class T>
class HttpResult {
 public:
  static HttpResult success(T value) { return HttpResult(std::in_place_index<0>, std::move(value)); }
  static HttpResult failure(HttpError error) { return HttpResult(std::in_place_index<1>, std::move(error)); }

  bool isSuccess() const { return outcome_.index() == 0; }
  bool isFailure() const { return !isSuccess(); }

  // Only on a success (throws std::bad_variant_access otherwise).
  const T& value() const& { return std::get<0>(outcome_); }
  T&& value() && { return std::get<0>(std::move(outcome_)); }
  // Only on a failure (throws std::bad_variant_access otherwise).
  const HttpError& error() const { return std::get<1>(outcome_); }

 private:
  template <std::size_t I, class V>
  HttpResult(std::in_place_index_t<I> index, V&& v) : outcome_(index, std::forward<V>(v)) {}
  std::variant<T, HttpError> outcome_;
};
