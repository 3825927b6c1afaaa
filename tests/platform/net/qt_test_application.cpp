// One Qt core application for the whole test program: the HTTP client needs
// an event loop. It ends after the last test as the program's does, the
// network session first.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/net/http_client.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char name[] = "tests_platform_net";
      static char* argv[] = {name, nullptr};
      new QCoreApplication(argc, argv);
    }
  }
  void TearDown() override {
    HttpClient::shared().endSession();
    delete QCoreApplication::instance();
  }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
