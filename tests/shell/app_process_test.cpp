// The program as a whole: it starts, ends cleanly on SIGTERM or SIGINT after
// its termination callback (which leaves the store file), and whatever is
// under way when it is told to quit (a screen sliding in, an answer awaited);
// it prints its usage and version, and refuses an unknown option or a bare
// argument with status 2.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QThread>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "support/ui_test.h"

namespace {

// Runs the built programs as child processes and judges them by exit status, output and the store
// file they leave. Each test points XDG_DATA_HOME and XDG_CONFIG_HOME into a temporary directory
// of its own, so runs share no files. AppProcessTest starts the application itself and ends it
// with a signal or a command line it must answer at once. QuitWhileBusyTest starts the
// quit-while-busy program, which ends itself at the moment a BusyCase names, with its hosts set to
// a local server that stays silent.
class AppProcessTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { testsupport::ensureApplication(); }

  // Starts from the caller's environment so that the child keeps what it needs to run, such as
  // library paths, and then overrides the display and the data folders. The offscreen platform
  // lets it run without a display.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dir_.path() + "/data");
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    return env;
  }
  // Must agree with the XDG_DATA_HOME that environment() sets; the rest of the path is the
  // program's own choice.
  std::string storeFile() const {
    return (dir_.path() + "/data/VelmoKarvo/Documents/SingleViewCoreData.sqlite").toStdString();
  }

  // GoogleTest makes a new fixture object for each test, so the directory starts empty and is
  // removed with the object. That is what lets a test expect no store file at first.
  QTemporaryDir dir_;
};

TEST_P(AppProcessTest, EndsWithStatusZeroAfterItsTerminationCallback) {
  QProcess app;
  app.setProcessEnvironment(environment());
  app.start(VELMO_APP_PATH, {});
  ASSERT_TRUE(app.waitForStarted(10000));
  QThread::msleep(1500);  // up and showing its first screen
  ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();
  // Without this check, the file found after the exit could have been made at launch and would
  // prove nothing about the termination callback.
  EXPECT_FALSE(std::filesystem::exists(storeFile())) << "nothing is made at launch";
  ::kill(static_cast<pid_t>(app.processId()), GetParam());
  ASSERT_TRUE(app.waitForFinished(10000));
  // On Unix, Qt reports a process killed by a signal as CrashExit. NormalExit therefore shows that
  // the program handled the signal and returned, and only then does exitCode() mean anything.
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
  EXPECT_TRUE(std::filesystem::exists(storeFile())) << "the termination saved the store";
  EXPECT_EQ(app.readAllStandardError().toStdString().find("Unresolved error"), std::string::npos);
}

// The parameter is the signal to send. The lambda names the tests SIGTERM and SIGINT; without it
// they would be numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(Signals, AppProcessTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// One thing a user may be doing when the app is told to quit (see
// tests/programs/quit_while_busy.cpp), and what the program prints once it
// is under way.
struct BusyCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // be unique within its suite.
  const char* name;
  // Passed to the program as VELMO_QUIT_CASE.
  const char* quitCase;
  // Text looked for in standard output. The program prints it just before it quits, so finding it
  // shows the intended moment was reached.
  const char* underWay;
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.quitCase; }
std::string busyCaseName(const ::testing::TestParamInfo<BusyCase>& info) { return info.param.name; }

class QuitWhileBusyTest : public ::testing::TestWithParam<BusyCase> {
 protected:
  void SetUp() override { testsupport::ensureApplication(); }
  QTemporaryDir dir_;
};

TEST_P(QuitWhileBusyTest, EndsWithStatusZeroTheStoreSavedAndNoAnswerHandled) {
  // Every host is one that takes the connection and never answers: a query,
  // the code image, the form, a web page and the banner's pictures are all
  // still waiting when the program quits.
  QTcpServer silent;
  // With no port given, the system picks a free one, which is read back below. The server has to
  // outlive the child, since closing it would end the connections and so answer the waiting
  // requests with an error.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const QString port = QString::number(silent.serverPort());
  // All the services lead to the one silent server. Two settings share a separate host setting and
  // give the port alone, the other two carry the port after the host.
  const QStringList hosts = {"--FreightServiceHost=127.0.0.1", "--FreightServiceJsonPort=" + port,
                             "--FreightServicePagePort=" + port, "--FreightPortalHost=127.0.0.1:" + port,
                             "--PriceQueryHost=127.0.0.1:" + port};
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dir_.path() + "/data");
  env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
  env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
  env.insert("VELMO_QUIT_CASE", GetParam().quitCase);
  QProcess app;
  app.setProcessEnvironment(env);
  app.start(VELMO_QUIT_WHILE_BUSY_PATH, hosts);
  // The longest case, waybill-back, spends 500 + 600 + 300 + 600 + 300 = 2300 ms in its own
  // timers. The rest of the 30 s is for start-up and shutdown on a slow machine.
  ASSERT_TRUE(app.waitForFinished(30000));
  const std::string out = app.readAllStandardOutput().toStdString();
  const std::string err = app.readAllStandardError().toStdString();
  EXPECT_NE(out.find(GetParam().underWay), std::string::npos) << out << err;
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << err;
  EXPECT_EQ(app.exitCode(), 0) << err;
  // Printed after applicationMain() has returned, so it shows that the program came back to main()
  // instead of leaving from somewhere inside.
  EXPECT_NE(out.find("ended"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists((dir_.path() + "/data/VelmoKarvo/Documents/SingleViewCoreData.sqlite").toStdString()))
      << "the termination saved the store";
  // A screen's answer handler writes this line for any failure it is given.
  EXPECT_EQ(err.find("Request failed"), std::string::npos) << err;
}

// "tap:3" taps the button with tag 3 and prints the size of the navigation stack at once: home and
// the pushed screen make 2, although the slide has only begun.
INSTANTIATE_TEST_SUITE_P(
    AtTheTap, QuitWhileBusyTest,
    ::testing::Values(BusyCase{"ShippingForm", "tap:1", "tapped 1, 2 screens"},
                      BusyCase{"AcceptanceTrack", "tap:2", "tapped 2, 2 screens"},
                      BusyCase{"CargoQuery", "tap:3", "tapped 3, 2 screens"},
                      BusyCase{"Location", "tap:4", "tapped 4, 2 screens"},
                      BusyCase{"FreightProducts", "tap:5", "tapped 5, 2 screens"},
                      BusyCase{"RegionalExpress", "tap:6", "tapped 6, 2 screens"},
                      BusyCase{"PriceInformation", "tap:7", "tapped 7, 2 screens"},
                      BusyCase{"DeliveryQuery", "tap:8", "tapped 8, 2 screens"},
                      BusyCase{"Notices", "tap:9", "tapped 9, 2 screens"}),
    busyCaseName);

INSTANTIATE_TEST_SUITE_P(
    WhileAnAnswerIsAwaited, QuitWhileBusyTest,
    ::testing::Values(BusyCase{"Waybill", "waybill", "awaiting waybill"},
                      BusyCase{"DemandNumber", "demand", "awaiting demand"},
                      BusyCase{"Delivery", "delivery", "awaiting delivery"},
                      BusyCase{"Acceptance", "acceptance", "awaiting acceptance"},
                      BusyCase{"CodeImageOnOpening", "code-image", "awaiting code-image"},
                      BusyCase{"CodeImageOnRenewal", "code-image-renewal", "awaiting code-image-renewal"},
                      BusyCase{"ShippingFormAfterSubmit", "form", "awaiting form"},
                      BusyCase{"WaybillThenBackHome", "waybill-back", "awaiting waybill-back"}),
    busyCaseName);

// No request is sent here: the query is left empty, and the program quits under the alert that the
// tap brings up.
INSTANTIATE_TEST_SUITE_P(WhileAnAlertShows, QuitWhileBusyTest,
                         ::testing::Values(BusyCase{"EmptyCargoQuery", "alert", "alert showing"}), busyCaseName);

// A plain TEST_F on a parameterised fixture: it runs once, outside the Signals suite, and must not
// call GetParam(), which has no value here.
TEST_F(AppProcessTest, AnUnknownOptionEndsWithStatusTwo) {
  QProcess app;
  app.setProcessEnvironment(environment());
  app.start(VELMO_APP_PATH, {"--NoSuchSetting=1"});
  ASSERT_TRUE(app.waitForFinished(10000));
  EXPECT_EQ(app.exitCode(), 2);
  EXPECT_NE(app.readAllStandardError().toStdString().find("NoSuchSetting"), std::string::npos);
}

// One command line, the exit status it must give, and a piece of text to be found in each output
// stream.
struct CommandLineCase {
  QStringList arguments;
  int status;
  const char* inStandardOutput;
  const char* inStandardError;
};

TEST_F(AppProcessTest, HelpAndVersionEndWithZeroAndAnythingButKeyValueWithTwo) {
  // The cases cover more than spelling: "--ScaleFactor=1000" is a well-formed setting refused for
  // its range, and a valid setting placed before "--help" must not keep the help from being
  // printed.
  const CommandLineCase cases[] = {
      {{"--help"}, 0, "--HttpMaxBodyBytes=VALUE", ""},
      {{"--ScaleFactor=2", "--help"}, 0, "Default: built in, not shown.", ""},
      {{"--version"}, 0, "velmokarvo 1.", ""},
      {{"-h"}, 2, "", "'-h'"},
      {{"waybill"}, 2, "", "'waybill'"},
      {{"--ScaleFactor=1000"}, 2, "", "0.5 to 4"},
  };
  // Each command line gets a fresh process, but all share the test's directory. A timeout ends the
  // whole test, while a wrong status or text lets the remaining cases run.
  for (const CommandLineCase& c : cases) {
    QProcess app;
    app.setProcessEnvironment(environment());
    app.start(VELMO_APP_PATH, c.arguments);
    ASSERT_TRUE(app.waitForFinished(10000)) << c.arguments.join(' ').toStdString();
    const std::string out = app.readAllStandardOutput().toStdString();
    const std::string err = app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitCode(), c.status) << c.arguments.join(' ').toStdString() << "\n" << err;
    EXPECT_NE(out.find(c.inStandardOutput), std::string::npos) << out;
    EXPECT_NE(err.find(c.inStandardError), std::string::npos) << err;
    EXPECT_EQ(out.find("VKfh726"), std::string::npos);
  }
}

}  // namespace
