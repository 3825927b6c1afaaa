#pragma once
// One HTTP request of the shared client, sent as soon as it is made.
//
// Register exactly one handler: onJson, onText or onData. The handler runs
// once, on the main thread, from the event loop: never inside
// HttpClient::request() or inside the registration. A handler registered
// after the answer arrived still gets it. Until its handler has run the
// request keeps itself, and so the handler and what it captures, alive; the
// caller need not hold the returned pointer.
//
// The status code and headers are not looked at: an answer with any status
// is an answer. Transport failures (no connection, connection closed or reset
// before the answer was complete, the time-out, a body over the size limit)
// reach the handler as an HttpError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http_error.h"
#include "platform/net/http_method.h"
#include "platform/net/http_response.h"
#include "platform/net/http_result.h"
#include "platform/net/json_value.h"

class QNetworkAccessManager;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  using Body = std::vector<std::uint8_t>;
  using JsonHandler = std::function<void(HttpResult<JsonValue>)>;
  using TextHandler = std::function<void(HttpResult<std::string>)>;
  // The response and the body are there when an answer arrived (the body
  // possibly empty); on a transport failure the response is null, the body
  // none and the error set.
  using DataHandler = std::function<void(const HttpRequest& request, const HttpResponse* response,
                                         const std::optional<Body>& body, const std::optional<HttpError>& error)>;

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // The body decoded as JSON (UTF-8); a body that is not JSON is a failure.
  void onJson(JsonHandler handler);
  // The body as UTF-8 text, decoded by the charset the answer declares, else
  // as UTF-8; a body that is not valid text in that charset is a failure.
  void onText(TextHandler handler);
  // The raw answer.
  void onData(DataHandler handler);

 private:
  friend class HttpClient;
  struct Impl;
  HttpRequest();
  static std::shared_ptr<HttpRequest> send(QNetworkAccessManager& manager, HttpMethod method, std::string url,
                                           std::string formBody);
  void setHandler(DataHandler handler);
  void finish();
  void deliver();
  std::unique_ptr<Impl> impl_;
};
