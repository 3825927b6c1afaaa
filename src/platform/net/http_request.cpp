#include "platform/net/http_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <sstream>

#include "platform/base/console.h"
#include "platform/base/settings.h"
#include "platform/net/body_text_decoding.h"

struct HttpRequest::Impl {
  std::string url;
  // The session the request was sent in: an answer is handed over only while
  // it lasts.
  QPointer<QNetworkAccessManager> session;
  QPointer<QNetworkReply> reply;
  QByteArray buffer;
  long long maxBodyBytes = 0;

  // The request holds itself while the transfer runs and while a handler
  // waits for its answer.
  std::shared_ptr<HttpRequest> self;
  DataHandler handler;
  bool handlerRegistered = false;

  // The outcome, once known.
  bool finished = false;
  std::optional<HttpResponse> response;
  std::optional<Body> body;
  std::optional<HttpError> error;
};

namespace {

// Errors that Qt gives for an HTTP status of 400 or more: the answer is there
// and is handed on like any other.
bool isHttpStatusError(QNetworkReply::NetworkError e) {
  switch (e) {
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
      return true;
    default:
      return false;
  }
}

int transportErrorCode(QNetworkReply::NetworkError e) {
  switch (e) {
    case QNetworkReply::ConnectionRefusedError:
      return HttpError::kCannotConnect;
    case QNetworkReply::RemoteHostClosedError:
      return HttpError::kConnectionLost;
    case QNetworkReply::HostNotFoundError:
      return HttpError::kHostNotFound;
    case QNetworkReply::TimeoutError:
      return HttpError::kTimedOut;
    case QNetworkReply::ProtocolUnknownError:
      return HttpError::kBadUrl;
    default:
      return HttpError::kTransportFailure;
  }
}

HttpResponse responseOf(QNetworkReply& reply) {
  HttpResponse::Headers headers;
  for (const auto& [name, value] : reply.rawHeaderPairs()) headers.emplace_back(name.toStdString(), value.toStdString());
  return HttpResponse(std::move(headers));
}

// A path segment "." or ".." (also written "%2E"): the HTTP stack resolves it
// against the segments before it, so the request would go elsewhere.
bool hasDotSegment(const QUrl& url) {
  const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
  return segments.contains(QStringLiteral(".")) || segments.contains(QStringLiteral(".."));
}

std::string bodyText(const HttpRequest::Body& body) { return std::string(body.begin(), body.end()); }

}  // namespace

HttpRequest::HttpRequest() : impl_(std::make_unique<Impl>()) {}

HttpRequest::~HttpRequest() {
  if (impl_->reply) {
    impl_->reply->disconnect();
    impl_->reply->abort();
    impl_->reply->deleteLater();
  }
}

std::shared_ptr<HttpRequest> HttpRequest::send(QNetworkAccessManager& manager, HttpMethod method, std::string url,
                                               std::string formBody) {
  std::shared_ptr<HttpRequest> request(new HttpRequest());
  Impl& impl = *request->impl_;
  impl.url = std::move(url);
  impl.session = &manager;
  impl.self = request;
  const auto& settings = base::Settings::shared();
  impl.maxBodyBytes = settings.httpMaxBodyBytes();
  const double timeoutSeconds = settings.httpTimeoutSeconds();

  const QUrl qurl(QString::fromStdString(impl.url), QUrl::TolerantMode);
  if (hasDotSegment(qurl)) {
    // Qt would resolve the segment and send the request to another path.
    std::weak_ptr<HttpRequest> weak = request;
    QTimer::singleShot(0, &manager, [weak] {
      if (auto r = weak.lock()) {
        r->impl_->error = HttpError{HttpError::kBadUrl, "the URL path has a \".\" or \"..\" segment"};
        r->finish();
      }
    });
    return request;
  }
  QNetworkRequest qrequest(qurl);
  qrequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  qrequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  QNetworkReply* reply = nullptr;
  if (method == HttpMethod::POST) {
    qrequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    reply = manager.post(qrequest, QByteArray::fromStdString(formBody));
  } else {
    reply = manager.get(qrequest);
  }
  impl.reply = reply;

  // Every callback below runs from the event loop and holds the request only
  // weakly: the request's own self-reference decides how long it lives.
  std::weak_ptr<HttpRequest> weak = request;
  // The session deletes its replies when it ends, with the application: a
  // request still open then is released, unanswered, with what its handler
  // holds. (The reply's pointer in the request is already cleared by then;
  // finishing disconnects this.)
  QObject::connect(reply, &QObject::destroyed, [weak] {
    if (auto r = weak.lock()) r->impl_->self.reset();
  });
  auto fail = [weak](HttpError error) {
    if (auto r = weak.lock()) {
      r->impl_->error = std::move(error);
      r->finish();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak, fail, reply] {
    auto r = weak.lock();
    if (!r || r->impl_->finished) return;
    r->impl_->buffer += reply->readAll();
    if (r->impl_->maxBodyBytes > 0 && r->impl_->buffer.size() > r->impl_->maxBodyBytes) {
      fail({HttpError::kBodyTooLarge,
            "the answer body is larger than " + std::to_string(r->impl_->maxBodyBytes) + " bytes"});
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [weak, fail, reply] {
    auto r = weak.lock();
    if (!r || r->impl_->finished) return;
    Impl& impl = *r->impl_;
    impl.buffer += reply->readAll();
    const QNetworkReply::NetworkError e = reply->error();
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
                          (e == QNetworkReply::NoError || isHttpStatusError(e));
    if (!answered) {
      fail({transportErrorCode(e), reply->errorString().toStdString()});
      return;
    }
    if (impl.maxBodyBytes > 0 && impl.buffer.size() > impl.maxBodyBytes) {
      fail({HttpError::kBodyTooLarge, "the answer body is larger than " + std::to_string(impl.maxBodyBytes) + " bytes"});
      return;
    }
    impl.response = responseOf(*reply);
    impl.body = Body(impl.buffer.begin(), impl.buffer.end());
    impl.buffer.clear();
    r->finish();
  });
  if (timeoutSeconds > 0) {
    const auto ms = static_cast<int>(std::min(std::ceil(timeoutSeconds * 1000.0), 2147483647.0));
    QTimer::singleShot(ms, reply, [fail, timeoutSeconds] {
      std::ostringstream what;
      what << "the request timed out after " << timeoutSeconds << " s";
      fail({HttpError::kTimedOut, what.str()});
    });
  }
  return request;
}

void HttpRequest::finish() {
  // Keeps this request alive to the end of this call, whatever it releases.
  std::shared_ptr<HttpRequest> keep = std::move(impl_->self);
  impl_->finished = true;
  if (QNetworkReply* reply = impl_->reply.data()) {
    impl_->reply = nullptr;
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
  }
  if (impl_->handlerRegistered) {
    deliver();
  }
  // Without a handler nothing holds the request any more but the caller, who
  // may still register one and get the answer.
}

void HttpRequest::deliver() {
  DataHandler handler = std::move(impl_->handler);
  impl_->handler = nullptr;
  if (!handler) return;
  const HttpResponse* response = impl_->response ? &*impl_->response : nullptr;
  handler(*this, response, impl_->body, impl_->error);
}

void HttpRequest::setHandler(DataHandler handler) {
  if (impl_->handlerRegistered) {
    base::console("HttpRequest: a second answer handler for " + impl_->url + " is ignored");
    return;
  }
  impl_->handlerRegistered = true;
  impl_->handler = std::move(handler);
  if (impl_->finished) {
    // The answer is already here: hand it over from the event loop, not from
    // inside this registration. The delivery is posted to the session, so it
    // goes with the session, unrun, when the session ends first; once the
    // session has ended there is nothing to hand over.
    if (QNetworkAccessManager* session = impl_->session.data()) {
      QMetaObject::invokeMethod(
          session, [keep = shared_from_this()] { keep->deliver(); }, Qt::QueuedConnection);
    } else {
      impl_->handler = nullptr;
    }
  }
}

void HttpRequest::onData(DataHandler handler) { setHandler(std::move(handler)); }

void HttpRequest::onText(TextHandler handler) {
  setHandler([handler = std::move(handler)](const HttpRequest&, const HttpResponse* response,
                                            const std::optional<Body>& body, const std::optional<HttpError>& error) {
    if (error || !body || !response) {
      handler(HttpResult<std::string>::failure(error.value_or(HttpError{HttpError::kTransportFailure, "no answer"})));
      return;
    }
    auto text = net::decodeBodyText(*body, response->header("Content-Type").value_or(""));
    if (!text) {
      handler(HttpResult<std::string>::failure(
          {HttpError::kCannotDecodeText, "the answer body is not valid text in its character set"}));
      return;
    }
    handler(HttpResult<std::string>::success(std::move(*text)));
  });
}

void HttpRequest::onJson(JsonHandler handler) {
  setHandler([handler = std::move(handler)](const HttpRequest&, const HttpResponse* response,
                                            const std::optional<Body>& body, const std::optional<HttpError>& error) {
    if (error || !body || !response) {
      handler(HttpResult<JsonValue>::failure(error.value_or(HttpError{HttpError::kTransportFailure, "no answer"})));
      return;
    }
    std::string why;
    auto value = JsonValue::parse(bodyText(*body), &why);
    if (!value) {
      handler(HttpResult<JsonValue>::failure({HttpError::kNotJson, "the answer body is " + why}));
      return;
    }
    handler(HttpResult<JsonValue>::success(std::move(*value)));
  });
}
