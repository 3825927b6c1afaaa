#pragma once
// The stand-in hosts, for tests and for the demo.
//
// One Server serves four loopback ports, one per outside host:
//   Host::Json    the freight service's JSON queries ("/hyService/...")
//   Host::Page    the freight service's pages ("/HYFH/...") and its form
//                 endpoint ("/kpxt/dsxt.asmx/addFhxqOut")
//   Host::Portal  the freight portal: code image and location queries
//   Host::Price   the price-query site ("/yjcx/hybj2.jsp")
//
// In a test:
//   auto server = standin::Server::start({});          // free ports, embedded data
//   std::string base = "http://127.0.0.1:" + std::to_string(server->jsonPort());
//   server->override("/hyService/ydh/X1", {200, {{"Content-Type", "application/json"}}, "[1,"});
//   ... run the app against it ...
//   for (const auto& r : server->requests()) { ... r.path, r.queryParams, r.formFields ... }
//   auto code = server->currentPortalCode(cookieValue); // the code the portal image shows
//
// Server::start returns once all four ports are listening; the server stops
// when stop() is called or the object is destroyed. All members are safe to
// call from any thread while the server runs. Each connection carries one
// request ("Connection: close"), so stopping never waits for idle clients.
//
// Answers: unknown paths 404, a known path with another method 405, a bad
// percent-escape 400, a request body over kMaxRequestBody 413. An unknown
// number gets 200 with "{}" (waybill) or "[]" (the other queries).
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data_set.h"

namespace standin {

enum class Host { Json, Page, Portal, Price };

// The ports the app's built-in settings point to.
inline constexpr int kDefaultJsonPort = 18080;
inline constexpr int kDefaultPagePort = 18081;
inline constexpr int kDefaultPortalPort = 18082;
inline constexpr int kDefaultPricePort = 18083;
// The form endpoint's access code when none is given; the same value as the
// app's default FormAccessCode setting.
inline constexpr const char* kDefaultAccessCode = "VKfh726";
// The portal's session cookie.
inline constexpr const char* kPortalSessionCookie = "JSESSIONID";
// Request bodies larger than this are refused with 413.
inline constexpr std::size_t kMaxRequestBody = 1024 * 1024;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct Options {
  std::string bind = "127.0.0.1";
  int jsonPort = 0;  // 0 picks a free port
  int pagePort = 0;
  int portalPort = 0;
  int pricePort = 0;
  std::string accessCode = kDefaultAccessCode;
  std::string dataDir;  // empty: the data set compiled into the library
};

// A fixed answer for one path. The body is sent as given, byte for byte;
// without a "Content-Type" header, "text/plain" is sent.
struct Response {
  int status = 200;
  HeaderList headers;
  std::string body;
  std::chrono::milliseconds delay{0};  // waited before answering
};

struct ReceivedRequest {
  Host host = Host::Json;
  int port = 0;                // the local port it came in on
  std::string method;          // "GET", "POST", ...
  std::string rawPath;         // the path as received, still percent-encoded, without query
  std::string path;            // the same, percent-decoded
  std::string query;           // the raw query string, without "?"
  HeaderList queryParams;      // decoded, in order
  HeaderList formFields;       // decoded URL-form body fields, in order
  std::map<std::string, std::string> cookies;
  HeaderList headers;
};

// Value of the first pair named `name`, if any.
std::optional<std::string> findValue(const HeaderList& list, const std::string& name);

class Server {
 public:
  // Binds the four ports and serves them on background threads. Throws
  // std::runtime_error when a port cannot be bound or the data set is unusable.
  static std::unique_ptr<Server> start(const Options& options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Stops serving and waits for the server threads; a waiting override delay
  // is cut short. Safe to call twice.
  void stop();

  int jsonPort() const;
  int pagePort() const;
  int portalPort() const;
  int pricePort() const;
  int port(Host host) const;
  const std::string& bindAddress() const;

  // Answers `path` (the percent-decoded path, without query; any method, any
  // host) with `response` from now on, instead of the normal answer.
  void override(const std::string& path, Response response);
  void clearOverride(const std::string& path);
  void clearOverrides();

  // A copy of the requests received so far, oldest first (the most recent
  // 10000 are kept).
  std::vector<ReceivedRequest> requests() const;
  void clearRequests();

  // The data set the server answers from.
  const DataSet& data() const;

  // The code the portal's last image showed to the session whose cookie has
  // this value; none for an unknown session or a code already used.
  std::optional<std::string> currentPortalCode(const std::string& sessionCookieValue) const;
  // The code of the last image the portal served to any session.
  std::optional<std::string> lastIssuedPortalCode() const;

 private:
  struct Impl;
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace standin
