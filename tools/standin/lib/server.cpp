/*
 * Runs four HTTP servers, one per host, over one shared state. Starting loads the data, binds the
 * ports, then gives each server a listening thread. Each request is turned into a ReceivedRequest,
 * logged, and answered by an override for its path or by the handler of its host. Stopping wakes
 * delayed answers before it joins the threads. The accessors at the end pass through to the shared
 * state.
 */
#include <httplib.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "acceptance_book.h"
#include "host_answers.h"
#include "override_table.h"
#include "portal_sessions.h"
#include "request_log.h"
#include "standin.h"
#include "url_coding.h"

namespace standin {

// Names are compared with letter case, and the first of several equal names wins.
std::optional<std::string> findValue(const HeaderList& list, const std::string& name) {
  for (const auto& [key, value] : list)
    if (key == name) return value;
  return std::nullopt;
}

namespace {

constexpr std::array<Host, 4> kHosts{Host::Json, Host::Page, Host::Portal, Host::Price};

std::uint64_t randomSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The prefix must be given in lower case, since only the text is lowered.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// A chunked body announces itself by Transfer-Encoding and has no Content-Length, so both headers
// are looked at.
bool hasBody(const httplib::Request& req) {
  return req.has_header("Transfer-Encoding") ||
         (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

}  // namespace

// The request handlers keep a pointer to this object, so it must stay at one address and outlive
// the threads; the destructor therefore stops and joins before any member goes. The arrays servers
// and ports are indexed by the numeric value of Host.
struct Server::Impl {
  Impl(const Options& opts, DataSet set)
      : options(opts), data(std::move(set)), portal(randomSeed()), imageSeed(randomSeed()) {}
  ~Impl() { stop(); }

  void configure(Host host);
  void bind(Host host, int requestedPort);
  void serve(Host host, const httplib::Request& req, httplib::Response& res, bool bodyRead);
  void answer(Host host, const ReceivedRequest& received, std::vector<std::string> segments,
              httplib::Response& res);
  void send(const Response& response, httplib::Response& res);
  void stop();

  httplib::Server& server(Host host) { return servers[static_cast<int>(host)]; }

  Options options;
  DataSet data;
  PortalSessions portal;
  AcceptanceBook acceptances;
  RequestLog log;
  OverrideTable overrides;
  std::atomic<std::uint64_t> imageSeed;
  std::array<httplib::Server, 4> servers;
  std::array<int, 4> ports{};
  std::vector<std::thread> threads;
  std::mutex stopMutex;
  std::condition_variable stopSignal;
  bool stopping = false;
};

void Server::Impl::configure(Host host) {
  httplib::Server& srv = server(host);
  srv.set_payload_max_length(kMaxRequestBody);
  // SO_REUSEADDR alone: a port held by another running stand-in must fail to
  // bind rather than be shared with it (the library's default, SO_REUSEPORT,
  // would split the portal's sessions between the two).
  srv.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // One request per connection: an idle kept-alive connection would hold
  // stop() up until it timed out, and clients reconnect on loopback for free.
  srv.set_keep_alive_max_count(1);
  // Limits in seconds how long a stalled client can hold a worker, and with it stop().
  srv.set_read_timeout(3);
  // Everything but the form POST is answered before its body (if any) is read;
  // the form POST goes on to the handler below once its body is in.
  srv.set_pre_routing_handler([this, host](const httplib::Request& req, httplib::Response& res) {
    // Unhandled lets the library read the body and go on to the route below, which calls serve()
    // itself. Each request is thus served, and logged, once.
    if (req.method == "POST" && req.path == kFormPath) return httplib::Server::HandlerResponse::Unhandled;
    serve(host, req, res, false);
    if (hasBody(req)) res.set_header("Connection", "close");  // the unread body ends the connection
    return httplib::Server::HandlerResponse::Handled;
  });
  // The route is a regular expression, hence the escaped dot; it must keep matching kFormPath, or
  // the form POST would find no handler.
  srv.Post("/kpxt/dsxt\\.asmx/addFhxqOut",
           [this, host](const httplib::Request& req, httplib::Response& res) { serve(host, req, res, true); });
  srv.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 500;
    res.set_content("Internal Server Error", "text/plain");
  });
}

void Server::Impl::bind(Host host, int requestedPort) {
  httplib::Server& srv = server(host);
  // Port 0 lets the system choose. The number is known only after binding, so the result is stored
  // for port() and for the request records.
  int port = requestedPort == 0 ? srv.bind_to_any_port(options.bind)
                                : (srv.bind_to_port(options.bind, requestedPort) ? requestedPort : -1);
  if (port <= 0)
    throw std::runtime_error("cannot listen on " + options.bind + ":" + std::to_string(requestedPort));
  ports[static_cast<int>(host)] = port;
}

void Server::Impl::serve(Host host, const httplib::Request& req, httplib::Response& res, bool bodyRead) {
  ReceivedRequest received;
  received.host = host;
  received.port = ports[static_cast<int>(host)];
  received.method = req.method;
  const std::string& target = req.target;
  std::size_t question = target.find('?');
  // Splits at the first question mark: "/a/b?x=1" gives the path "/a/b" and the query "x=1".
  // Without one, substr() takes the whole target.
  received.rawPath = target.substr(0, question);
  if (question != std::string::npos) received.query = target.substr(question + 1);
  for (const auto& [name, value] : req.headers) {
    received.headers.emplace_back(name, value);
    // The prefix test together with the length of 6 amounts to comparing the whole name without
    // regard to case.
    if (startsWithNoCase(name, "cookie") && name.size() == 6)
      for (auto& cookie : url::parseCookies(value)) received.cookies.insert(cookie);
  }

  bool malformed = false;
  auto path = url::decode(received.rawPath, false);
  // Starts from the raw path again, because splitting the decoded one would decode twice: "%2541"
  // must end as "%41", not as "A".
  auto segments = url::pathSegments(received.rawPath);
  auto query = url::parseForm(received.query);
  malformed = !path || !segments || !query;
  // A path that cannot be decoded is logged in its raw form.
  received.path = path.value_or(received.rawPath);
  if (query) received.queryParams = std::move(*query);
  // A prefix test, so that a charset parameter after the type is accepted. With another type the
  // form fields stay empty, and the form endpoint then reports its first field as missing.
  if (bodyRead && startsWithNoCase(req.get_header_value("Content-Type"), "application/x-www-form-urlencoded")) {
    auto form = url::parseForm(req.body);
    malformed = malformed || !form;
    if (form) received.formFields = std::move(*form);
  }
  // Logged before the answer is worked out, so malformed, refused and delayed requests can be read
  // back too.
  log.add(received);

  if (malformed) return send(plainText(400, "Bad Request"), res);
  // The segments are present here, since their absence counts as malformed.
  answer(host, received, std::move(*segments), res);
}

void Server::Impl::answer(Host host, const ReceivedRequest& received, std::vector<std::string> segments,
                          httplib::Response& res) {
  // Overrides are looked up by decoded path alone, so one applies to all four hosts and to every
  // method, and the normal handler with its side effects is skipped.
  if (auto fixed = overrides.find(received.path)) {
    if (fixed->delay.count() > 0) {
      std::unique_lock lock(stopMutex);
      // Waits out the delay with the mutex released. The predicate ends the wait at once when
      // stop() is called, even if that happened before the wait began; the fixed answer is sent in
      // either case.
      stopSignal.wait_for(lock, fixed->delay, [this] { return stopping; });
    }
    return send(*fixed, res);
  }
  Incoming incoming{received, std::move(segments)};
  HostState state{data, acceptances, portal, options.accessCode, imageSeed};
  switch (host) {
    case Host::Json: return send(answerJsonHost(incoming, state), res);
    case Host::Page: return send(answerPageHost(incoming, state), res);
    case Host::Portal: return send(answerPortalHost(incoming, state), res);
    case Host::Price: return send(answerPriceHost(incoming, state), res);
  }
}

void Server::Impl::send(const Response& response, httplib::Response& res) {
  res.status = response.status;
  for (const auto& [name, value] : response.headers) res.set_header(name, value);
  // The body is assigned directly, so the content type comes only from the response's own headers.
  res.body = response.body;
}

void Server::Impl::stop() {
  {
    // Setting the flag under the mutex keeps a delayed answer from missing the signal between
    // testing the flag and going to sleep. The flag is never reset, so a stopped server cannot be
    // started again.
    std::lock_guard lock(stopMutex);
    stopping = true;
  }
  stopSignal.notify_all();
  for (auto& srv : servers) srv.stop();
  // Joining comes last, since a listening thread ends only after its server was told to stop. The
  // list is then emptied, so the destructor's later call finds nothing to join.
  for (auto& thread : threads)
    if (thread.joinable()) thread.join();
  threads.clear();
}

std::unique_ptr<Server> Server::start(const Options& options) {
  // Loaded before any port is opened, so faulty data throws without a socket having been bound.
  DataSet data = options.dataDir.empty() ? DataSet::embedded() : DataSet::fromDirectory(options.dataDir);
  auto impl = std::make_unique<Impl>(options, std::move(data));
  // Listed in the order of the Host values, because the array is indexed by them.
  const std::array<int, 4> requested{options.jsonPort, options.pagePort, options.portalPort, options.pricePort};
  std::string failure;
  std::vector<Host> bound;
  for (Host host : kHosts) {
    impl->configure(host);
    try {
      impl->bind(host, requested[static_cast<int>(host)]);
      bound.push_back(host);
    } catch (const std::runtime_error& e) {
      // The loop goes on after a failure, but the message of the first one is kept.
      if (failure.empty()) failure = e.what();
    }
  }
  // Ports already bound are served and then stopped even when another failed,
  // so that none is left bound and unanswered.
  for (Host host : bound) {
    httplib::Server* srv = &impl->server(host);
    impl->threads.emplace_back([srv] { srv->listen_after_bind(); });
  }
  // One deadline of ten seconds is shared by all the servers rather than granted to each.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (Host host : bound)
    while (!impl->server(host).is_running()) {
      if (std::chrono::steady_clock::now() > deadline) {
        failure = "the stand-in did not start serving";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  // Throwing destroys impl, whose destructor stops and joins the servers already running.
  if (!failure.empty()) throw std::runtime_error(failure);
  return std::unique_ptr<Server>(new Server(std::move(impl)));
}

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Destroying impl_ runs the destructor of Impl, so a server that was not stopped explicitly is
// stopped here.
Server::~Server() = default;

void Server::stop() { impl_->stop(); }

int Server::port(Host host) const { return impl_->ports[static_cast<int>(host)]; }
int Server::jsonPort() const { return port(Host::Json); }
int Server::pagePort() const { return port(Host::Page); }
int Server::portalPort() const { return port(Host::Portal); }
int Server::pricePort() const { return port(Host::Price); }
const std::string& Server::bindAddress() const { return impl_->options.bind; }

void Server::override(const std::string& path, Response response) { impl_->overrides.set(path, std::move(response)); }
void Server::clearOverride(const std::string& path) { impl_->overrides.erase(path); }
void Server::clearOverrides() { impl_->overrides.clear(); }

std::vector<ReceivedRequest> Server::requests() const { return impl_->log.copy(); }
void Server::clearRequests() { impl_->log.clear(); }

// The reference stays valid only as long as this server exists.
const DataSet& Server::data() const { return impl_->data; }

std::optional<std::string> Server::currentPortalCode(const std::string& sessionCookieValue) const {
  return impl_->portal.currentCode(sessionCookieValue);
}
std::optional<std::string> Server::lastIssuedPortalCode() const { return impl_->portal.lastIssuedCode(); }

}  // namespace standin
