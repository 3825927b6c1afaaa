#pragma once
// What an answer said about itself: its headers. The app reads no more than
// the content type; an answer with any status is an answer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HttpResponse {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  explicit HttpResponse(Headers headers) : headers_(std::move(headers)) {}

  // The first header of that name, compared without regard to ASCII case.
  std::optional<std::string> header(const std::string& name) const;

 private:
  Headers headers_;
};
