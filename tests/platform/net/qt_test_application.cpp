// One Qt core application for the whole test program: the HTTP client needs
// an event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char name[] = "tests_platform_net";
      static char* argv[] = {name, nullptr};
      new QCoreApplication(argc, argv);  // lives until the program ends
    }
  }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
