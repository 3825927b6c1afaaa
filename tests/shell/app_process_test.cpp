// The program as a whole: it starts, ends cleanly on SIGTERM or SIGINT after
// its termination callback (which leaves the store file), and when it quits
// while a pushed screen is still sliding in; it prints its usage
// and version, and refuses an unknown option or a bare argument with status 2.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "support/ui_test.h"

namespace {

// Runs the built program, or a variant of it that taps a button and quits, as a child process and
// judges it by exit status, output and the store file left on disk. environment() points the data
// and configuration folders of the child into the fixture's temporary directory, and storeFile()
// looks in that same place. Only the signal test takes a parameter; the others are plain TEST_F
// cases on the same fixture and must not call GetParam().
class AppProcessTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { testsupport::ensureApplication(); }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the child run on machines without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dir_.path() + "/data");
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    return env;
  }
  std::string storeFile() const {
    // Has to follow the XDG_DATA_HOME set in environment(); if one changes alone, the checks look
    // in the wrong folder.
    return (dir_.path() + "/data/VelmoKarvo/Documents/SingleViewCoreData.sqlite").toStdString();
  }

  // Deletes its folder when the fixture goes, and each test has its own, so no store file is left
  // over from another test.
  QTemporaryDir dir_;
};

TEST_P(AppProcessTest, EndsWithStatusZeroAfterItsTerminationCallback) {
  QProcess app;
  app.setProcessEnvironment(environment());
  app.start(VELMO_APP_PATH, {});
  ASSERT_TRUE(app.waitForStarted(10000));
  // The wait also matters for the signal: one that arrives before the program handles it would end
  // the process by default, without the termination callback.
  QThread::msleep(1500);  // up and showing its first screen
  ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();
  EXPECT_FALSE(std::filesystem::exists(storeFile())) << "nothing is made at launch";
  ::kill(static_cast<pid_t>(app.processId()), GetParam());
  ASSERT_TRUE(app.waitForFinished(10000));
  // A process killed by the signal itself would report CrashExit, and its exit code would mean
  // nothing, so this is checked before the code.
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(app.exitCode(), 0);
  EXPECT_TRUE(std::filesystem::exists(storeFile())) << "the termination saved the store";
  EXPECT_EQ(app.readAllStandardError().toStdString().find("Unresolved error"), std::string::npos);
}

// Runs the TEST_P above once for each signal; the TEST_F cases are not repeated.
INSTANTIATE_TEST_SUITE_P(Signals, AppProcessTest, ::testing::Values(SIGTERM, SIGINT));

TEST_F(AppProcessTest, QuittingWhileAScreenSlidesInEndsWithStatusZero) {
  // A plain screen and a web page (whose host cannot be reached, so it is
  // still loading as well): the program quits in the tap's own turn.
  QProcessEnvironment env = environment();
  // The web engine's sandbox cannot start in some surroundings, for example when running as root,
  // and the page screen would fail with it.
  env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const QStringList unreachable = {"--FreightServiceJsonPort=1", "--FreightServicePagePort=1",
                                   "--FreightPortalHost=127.0.0.1:1", "--PriceQueryHost=127.0.0.1:1"};
  for (int tag : {3, 9}) {
    // Clears the store of the previous round; otherwise the check at the end of this one would
    // find the old file and pass.
    std::filesystem::remove_all((dir_.path() + "/data").toStdString());
    // The variant reads the tag from here and ends with status 3 if the home screen has no such
    // button.
    env.insert("VELMO_TAP_TAG", QString::number(tag));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(VELMO_QUIT_DURING_TRANSITION_PATH, unreachable);
    ASSERT_TRUE(app.waitForFinished(30000)) << tag;
    const std::string out = app.readAllStandardOutput().toStdString();
    // The line is printed after the tap and before quitting, so two screens prove that the new one
    // had been pushed by then.
    EXPECT_NE(out.find("tapped " + std::to_string(tag) + ", 2 screens"), std::string::npos) << out;
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << tag << ": " << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitCode(), 0) << tag;
    EXPECT_TRUE(std::filesystem::exists(storeFile())) << tag << ": the termination saved the store";
  }
}

TEST_F(AppProcessTest, AnUnknownOptionEndsWithStatusTwo) {
  QProcess app;
  app.setProcessEnvironment(environment());
  app.start(VELMO_APP_PATH, {"--NoSuchSetting=1"});
  ASSERT_TRUE(app.waitForFinished(10000));
  EXPECT_EQ(app.exitCode(), 2);
  EXPECT_NE(app.readAllStandardError().toStdString().find("NoSuchSetting"), std::string::npos);
}

// One command line, the exit status it must end with, and a piece of text to look for in each of
// the two streams.
struct CommandLineCase {
  QStringList arguments;
  int status;
  const char* inStandardOutput;
  const char* inStandardError;
};

TEST_F(AppProcessTest, HelpAndVersionEndWithZeroAndAnythingButKeyValueWithTwo) {
  // Help is given also when a valid setting comes before it. The short form -h is refused just
  // like a bare word, and a scale of 1000 is refused for being outside the range of 0.5 to 4.
  const CommandLineCase cases[] = {
      {{"--help"}, 0, "--HttpMaxBodyBytes=VALUE", ""},
      {{"--ScaleFactor=2", "--help"}, 0, "Default: built in, not shown.", ""},
      {{"--version"}, 0, "velmokarvo 1.", ""},
      {{"-h"}, 2, "", "'-h'"},
      {{"waybill"}, 2, "", "'waybill'"},
      {{"--ScaleFactor=1000"}, 2, "", "0.5 to 4"},
  };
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
