#pragma once
// The app's one HTTP session: one network manager and one cookie jar for
// every request. A cookie goes back to the host that set it (by host name,
// whatever the port, as browsers do) and to no other. There is no response
// cache: every request reaches its host. No headers are added beyond the
// network stack's own.
//
// Limits, from the settings in effect when a request is made:
// HttpTimeoutSeconds (the whole request, default 30) and HttpMaxBodyBytes
// (default 8 MiB); either one ends the request as a transport failure.
//
// Main thread only; needs a running Qt core application.
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_method.h"
#include "platform/net/http_request.h"

class QNetworkAccessManager;

class HttpClient {
 public:
  static HttpClient& shared();

  // Sends at once. GET: the parameters, URL-form encoded, are added to the
  // URL's query. POST: they are the application/x-www-form-urlencoded body.
  // Register the answer handler on the returned request.
  std::shared_ptr<HttpRequest> request(HttpMethod method, const std::string& url,
                                       const std::optional<HttpParameters>& parameters = std::nullopt);

  // Ends the session: every request still open goes unanswered, its handler
  // released with what it holds, and no answer is handed over any more, also
  // none that had arrived but was not yet delivered. The application's end
  // calls it first, while the screens those handlers hold can still go. A
  // request made afterwards starts a new session.
  void endSession();

  // Tests: forgets every cookie and open connection.
  void resetSessionForTesting();

 private:
  HttpClient() = default;
  QNetworkAccessManager& manager();
};
