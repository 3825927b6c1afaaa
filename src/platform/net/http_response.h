#pragma once
// What an answer said about itself: the status code and the headers. The app
// does not look at them; an answer with any status is an answer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HttpResponse {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  HttpResponse(int statusCode, std::string url, Headers headers)
      : statusCode_(statusCode), url_(std::move(url)), headers_(std::move(headers)) {}

  int statusCode() const { return statusCode_; }
  // The URL that answered (after redirects).
  const std::string& url() const { return url_; }
  // The headers in the order received.
  const Headers& headers() const { return headers_; }
  // The first header of that name, compared without regard to ASCII case.
  std::optional<std::string> header(const std::string& name) const;

 private:
  int statusCode_;
  std::string url_;
  Headers headers_;
};
