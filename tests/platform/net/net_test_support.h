#pragma once
// Helpers of the network tests: a cpp-httplib server on an ephemeral
// loopback port, and running the Qt event loop until something happened.
#include <httplib.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace nettest {

// Runs the event loop until `done` or until `ms` have passed; true when done.
inline bool runUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(1);
  }
  return done();
}

// Runs the event loop for `ms`.
inline void runFor(int ms) {
  runUntil([] { return false; }, ms);
}

// Register routes on server(), then start().
class LocalServer {
 public:
  explicit LocalServer(std::string host = "127.0.0.1") : host_(std::move(host)) {}
  ~LocalServer() {
    // The client's idle keep-alive connections would hold the server's
    // threads for seconds; closing them lets it stop at once.
    HttpClient::shared().resetSessionForTesting();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  httplib::Server& server() { return server_; }
  void start() {
    port_ = server_.bind_to_any_port(host_);
    if (port_ <= 0) throw std::runtime_error("cannot bind " + host_);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int port() const { return port_; }
  std::string base() const { return "http://" + host_ + ":" + std::to_string(port_); }

 private:
  std::string host_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace nettest
