#pragma once
// A stand-in on free ports for each test, and small helpers to talk to it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QByteArray>
#include <QJsonDocument>
#include <memory>
#include <string>

#include "standin.h"

class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override { server = standin::Server::start(options()); }
  virtual standin::Options options() const { return {}; }

  httplib::Client client(standin::Host host) const {
    httplib::Client c("127.0.0.1", server->port(host));
    c.set_connection_timeout(5);
    c.set_read_timeout(10);
    c.set_url_encode(false);  // paths and queries go out exactly as the test wrote them
    return c;
  }

  static QJsonDocument json(const httplib::Result& result) {
    return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)) : QJsonDocument();
  }

  std::unique_ptr<standin::Server> server;
};
