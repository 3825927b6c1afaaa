#include "platform/net/http_client.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QPointer>

#include "platform/net/url_form_encoding.h"

namespace {

// Owned by the application object, so that it goes away with it at the
// latest; the application's end ends it first (endSession). A later
// application gets a new session.
QPointer<QNetworkAccessManager> sharedManager;

}  // namespace

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

QNetworkAccessManager& HttpClient::manager() {
  if (!sharedManager) {
    sharedManager = new QNetworkAccessManager(QCoreApplication::instance());
    // Qt's jar matches a cookie without a Domain attribute to its host
    // exactly and ignores the port, as browsers do.
    sharedManager->setCookieJar(new QNetworkCookieJar(sharedManager));
  }
  return *sharedManager;
}

std::shared_ptr<HttpRequest> HttpClient::request(HttpMethod method, const std::string& url,
                                                 const std::optional<HttpParameters>& parameters) {
  const std::string encoded = parameters ? net::formEncode(*parameters) : std::string();
  if (method == HttpMethod::GET) return HttpRequest::send(manager(), method, net::appendQuery(url, encoded), {});
  return HttpRequest::send(manager(), method, url, encoded);
}

void HttpClient::endSession() {
  // Deleting the network manager deletes its open replies without a finished
  // signal (each request then lets go of itself, see HttpRequest::send) and
  // the deliveries posted to it.
  delete sharedManager.data();
}

void HttpClient::resetSessionForTesting() {
  QNetworkAccessManager& m = manager();
  m.setCookieJar(new QNetworkCookieJar(&m));
  m.clearConnectionCache();
}
