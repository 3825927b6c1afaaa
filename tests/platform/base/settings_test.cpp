/*
 * Checks how settings are put together from built-in defaults, an optional settings.ini and the
 * command line, each overriding the one before. Most tests write a file into a temporary config
 * folder, call load() and then read the shared settings and the captured console lines. The two
 * sources fail differently: a bad command line option makes load() fail and applies nothing, while
 * a bad file line is reported on the console and the default stays. Messages must also escape
 * control characters and never show the access code.
 */
#include "platform/base/settings.h"

#include "platform/base/console.h"
#include "platform/base/paths.h"
#include "scoped_xdg_home.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using base::Settings;

// The settings are shared by the whole process, so TearDown puts the defaults back for the next
// test. It runs while `home_` and `console_` are still alive, since members are destroyed after
// it.
class BaseSettings : public testing::Test {
 protected:
  void TearDown() override { Settings::resetToDefaults(); }
  // Replaces the whole file at the place load() reads it from, so a second call in one test leaves
  // nothing of the first.
  void writeSettingsFile(const std::string& content) {
    ScopedXdgHome::writeFile(base::paths::configDirectory() + "/settings.ini", content);
  }
  ScopedXdgHome home_;
  base::ConsoleCapture console_;
};

TEST_F(BaseSettings, BuiltInDefaultsPointAtTheLocalStandIn) {
  // The fresh home holds no settings.ini. That is a normal start, so nothing may appear on the
  // console either.
  ASSERT_TRUE(Settings::load({}).ok);
  const Settings& s = Settings::shared();
  EXPECT_EQ(s.freightServiceJsonBase(), "http://127.0.0.1:18080");
  EXPECT_EQ(s.freightServicePageBase(), "http://127.0.0.1:18081");
  EXPECT_EQ(s.freightPortalBase(), "http://127.0.0.1:18082");
  EXPECT_EQ(s.priceQueryBase(), "http://127.0.0.1:18083");
  EXPECT_EQ(s.formAccessCode(), "VKfh726");
  EXPECT_EQ(s.scaleFactor(), 1.0);
  EXPECT_EQ(s.httpTimeoutSeconds(), 30.0);
  EXPECT_EQ(s.httpMaxBodyBytes(), 8388608);
  EXPECT_TRUE(s.animationsEnabled());
  EXPECT_TRUE(console_.lines().empty());
}

TEST_F(BaseSettings, CommandLineBeatsTheFileWhichBeatsTheDefaults) {
  // Mixes forms a hand-edited file may have: a byte order mark, CRLF line ends, both comment
  // signs, a [General] heading and blanks around the equals sign. None of them may cause a console
  // line.
  writeSettingsFile(
      "\xEF\xBB\xBF# deployment\r\n"
      "[General]\r\n"
      "FreightServiceHost = file.example.cn\r\n"
      "; the JSON port of the deployment\r\n"
      "FreightServiceJsonPort=8080\r\n"
      "FormAccessCode=FromFile1\r\n");
  const auto result = Settings::load({"--FreightServiceHost=cli.example.cn", "--Animations=off"});
  ASSERT_TRUE(result.ok) << result.error;
  const Settings& s = Settings::shared();
  EXPECT_EQ(s.freightServiceHost(), "cli.example.cn");  // command line over file
  EXPECT_EQ(s.freightServiceJsonPort(), 8080);          // file over default
  EXPECT_EQ(s.formAccessCode(), "FromFile1");
  EXPECT_EQ(s.freightServicePagePort(), 18081);         // default
  EXPECT_FALSE(s.animationsEnabled());
  // Host and port are settled separately: here the host comes from the command line and the port
  // from the file.
  EXPECT_EQ(s.freightServiceJsonBase(), "http://cli.example.cn:8080");
  EXPECT_TRUE(console_.lines().empty());

  // A new load starts again from the defaults: nothing stays from before.
  writeSettingsFile("");
  ASSERT_TRUE(Settings::load({}).ok);
  EXPECT_EQ(Settings::shared().freightServiceHost(), "127.0.0.1");
}

TEST_F(BaseSettings, AcceptsHostsWithOptionalPortsAndNumbers) {
  // These two hosts may carry their own port. Without one the address gets none, and the brackets
  // of an IPv6 host stay so that its colons are not taken for the port's.
  const auto result = Settings::load({"--FreightPortalHost=portal.example.cn", "--PriceQueryHost=[::1]:8083",
                                      "--ScaleFactor=2.5", "--HttpTimeoutSeconds=0.5", "--HttpMaxBodyBytes=1024",
                                      "--Animations=TRUE"});
  ASSERT_TRUE(result.ok) << result.error;
  const Settings& s = Settings::shared();
  EXPECT_EQ(s.freightPortalBase(), "http://portal.example.cn");
  EXPECT_EQ(s.priceQueryBase(), "http://[::1]:8083");
  EXPECT_EQ(s.scaleFactor(), 2.5);
  EXPECT_EQ(s.httpTimeoutSeconds(), 0.5);
  EXPECT_EQ(s.httpMaxBodyBytes(), 1024);
  EXPECT_TRUE(s.animationsEnabled());
}

TEST_F(BaseSettings, BadCommandLineOptionsAreErrorsNamingTheOption) {
  // The second string is a piece the error must contain. Mostly it is the option's name, but it
  // can be the allowed range, the quoted argument or the expected form. Ports fail just outside 1
  // to 65535, and FreightServiceHost refuses "host:8080" because its ports have keys of their own.
  const std::pair<std::string, std::string> cases[] = {
      {"--Verbose", "--Verbose"},
      {"--NoSuchKey=1", "--NoSuchKey"},
      {"--", "--"},
      {"--FreightServiceHost", "--FreightServiceHost"},
      {"--FreightServiceJsonPort=0", "--FreightServiceJsonPort"},
      {"--FreightServicePagePort=65536", "--FreightServicePagePort"},
      {"--FreightServiceJsonPort=80a", "--FreightServiceJsonPort"},
      {"--FreightServiceHost=host:8080", "--FreightServiceHost"},
      {"--FreightPortalHost=evil.example/path?", "--FreightPortalHost"},
      {"--PriceQueryHost=host:", "--PriceQueryHost"},
      {"--ScaleFactor=-1", "--ScaleFactor"},
      {"--ScaleFactor=1000", "0.5 to 4"},
      {"--ScaleFactor=1e308", "--ScaleFactor"},
      {"--ScaleFactor=0.01", "--ScaleFactor"},
      {"--ScaleFactor=4.01", "--ScaleFactor"},
      {"-h", "'-h'"},
      {"velmokarvo", "'velmokarvo'"},
      {"-platform", "--Key=Value"},
      {"", "--Key=Value"},
      {"--HttpTimeoutSeconds=nan", "--HttpTimeoutSeconds"},
      {"--HttpMaxBodyBytes=0", "--HttpMaxBodyBytes"},
      {"--Animations=maybe", "--Animations"},
      {"--FormAccessCode=", "--FormAccessCode"},
  };
  for (const auto& [argument, named] : cases) {
    // A valid option goes first. If options were applied as they are read, the scale would be 2
    // after the error instead of 1.
    const auto result = Settings::load({"--ScaleFactor=2", argument});
    EXPECT_FALSE(result.ok) << argument;
    EXPECT_NE(result.error.find(named), std::string::npos) << result.error;
    EXPECT_EQ(Settings::shared().scaleFactor(), 1.0) << "nothing applied after an error: " << argument;
  }
}

TEST_F(BaseSettings, TheScaleFactorTakesHalfToFourAndTheFileFallsBackToTheDefault) {
  // Both ends of the range are allowed.
  for (const std::string edge : {"0.5", "4", "4.0"}) {
    ASSERT_TRUE(Settings::load({"--ScaleFactor=" + edge}).ok) << edge;
    EXPECT_EQ(Settings::shared().scaleFactor(), std::stod(edge));
  }
  for (const std::string bad : {"1000", "1e308", "0.01", "0.49", "4.5"}) {
    // The capture keeps collecting over the loop, so it is emptied to count the lines of this load
    // alone.
    console_.clear();
    writeSettingsFile("ScaleFactor=" + bad + "\n");
    // The same values are errors on the command line, yet from the file they cost only a console
    // line and the load succeeds.
    ASSERT_TRUE(Settings::load({}).ok) << bad;
    EXPECT_EQ(Settings::shared().scaleFactor(), 1.0) << bad;
    ASSERT_EQ(console_.lines().size(), 1u) << bad;
    EXPECT_NE(console_.lines()[0].find("'" + bad + "'"), std::string::npos) << console_.lines()[0];
    EXPECT_NE(console_.lines()[0].find("using 1"), std::string::npos) << console_.lines()[0];
  }
  Settings::shared().set(Settings::kScaleFactor, "1000");
  EXPECT_EQ(Settings::shared().scaleFactor(), 1.0) << "a value set from code is held to the range too";
}

TEST_F(BaseSettings, HelpAndVersionAreRequestsThatReadNothing) {
  // The unknown key gives one console line each time the file is read, which makes the number of
  // lines a count of reads.
  writeSettingsFile("Colour=blue\n");
  // Help wins over version even when it comes last, and a request for it also outweighs the bare
  // word, which would otherwise be an error.
  const std::pair<std::vector<std::string>, Settings::Request> cases[] = {
      {{"--help"}, Settings::Request::Help},
      {{"--ScaleFactor=2", "--version"}, Settings::Request::Version},
      {{"--version", "bare", "--help"}, Settings::Request::Help},
      {{"--ScaleFactor=2"}, Settings::Request::Run},
  };
  for (const auto& [arguments, request] : cases) {
    const auto result = Settings::load(arguments);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.request, request) << arguments.back();
  }
  EXPECT_EQ(console_.lines().size(), 1u) << "only the run read the file";
}

TEST_F(BaseSettings, TheUsageNamesEveryKeyWithItsMeaningAndDefaultButHidesTheSecret) {
  const std::string usage = Settings::usage("velmokarvo");
  const std::pair<std::string, std::string> shown[] = {
      {"FreightServiceHost", "127.0.0.1"},   {"FreightServiceJsonPort", "18080"},
      {"FreightServicePagePort", "18081"},   {"FreightPortalHost", "127.0.0.1:18082"},
      {"PriceQueryHost", "127.0.0.1:18083"}, {"FormAccessCode", "built in, not shown."},
      {"ScaleFactor", "1"},                  {"HttpTimeoutSeconds", "30"},
      {"HttpMaxBodyBytes", "8388608"},       {"Animations", "on"},
  };
  for (const auto& [key, defaultValue] : shown) {
    const auto at = usage.find("--" + key + "=VALUE\n");
    ASSERT_NE(at, std::string::npos) << key;
    // The entry runs to the next "--"; the 2 skips its own dashes. For the last entry find() gives
    // npos and substr() stops at the end of the text.
    const auto end = usage.find("--", at + 2);
    const std::string entry = usage.substr(at, end - at);
    // The line break makes the match exact: "Default: 1" alone would also be found in "Default:
    // 18080".
    EXPECT_NE(entry.find("Default: " + defaultValue + "\n"), std::string::npos) << entry;
    // The heading adds 9 characters to the key and the longest default line has 30, together 39,
    // so an entry more than 40 longer than its key must hold other text too.
    EXPECT_GT(entry.size(), key.size() + 40) << "a meaning is given: " << entry;
  }
  EXPECT_NE(usage.find("0.5 to 4"), std::string::npos);
  EXPECT_EQ(usage.find("VKfh726"), std::string::npos);
}

TEST_F(BaseSettings, QuotedLinesAndValuesReachTheConsoleWithTheirControlCharactersEscaped) {
  // Four of the five lines are faulty: an unknown section, an unknown key, a bad host and a bad
  // number. The last literal is split after \x9b because the 1 that follows is a hex digit and
  // would be read as part of the escape.
  writeSettingsFile(
      "[\x1b]2;pwned\x07]\n"
      "[General]\n"
      "Col\x1b[31mour=blue\n"
      "FreightServiceHost=\x1b[2Jhost\n"
      "ScaleFactor=2\xc2\x9b" "1m\n");
  ASSERT_TRUE(Settings::load({}).ok);
  std::vector<std::string> messages = console_.lines();
  ASSERT_EQ(messages.size(), 4u);
  const auto bad = Settings::load({"--FreightPortalHost=a\x1b[8m"});
  EXPECT_FALSE(bad.ok);
  messages.push_back(bad.error);
  for (const std::string& message : messages) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC2 would be negative and pass
    // for a control character. U+009B takes two bytes, both above 0x20, so it gets its own search
    // below.
    for (const char c : message) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << message;
    EXPECT_EQ(message.find("\xc2\x9b"), std::string::npos) << message;
  }
  EXPECT_NE(messages[0].find("[\\x1B]2;pwned\\x07]"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("Col\\x1B[31mour"), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find("'\\x1B[2Jhost'"), std::string::npos) << messages[2];
  EXPECT_NE(messages[3].find("'2\\u009B1m'"), std::string::npos) << messages[3];
  EXPECT_NE(messages[4].find("'a\\x1B[8m'"), std::string::npos) << messages[4];
}

TEST_F(BaseSettings, TheAccessCodeNeverReachesTheConsoleOrAnError) {
  const std::string secret = "S3cretQ9";
  // Puts the code where a message could easily quote it: behind a misspelt key, on a line without
  // a key, with a control character after it, and in a foreign section.
  writeSettingsFile("FormAccesCode=" + secret + "\n" + secret + "\nFormAccessCode=" + secret + "\x01\n" +
                    "[Other]\nFormAccessCode=" + secret + "\n");
  std::vector<std::string> errors;
  // Both arguments must be refused, one for the misspelt key and one for the line break in the
  // value.
  for (const std::string& argument : {"--FormAccesCode=" + secret, "--FormAccessCode=" + secret + "\n"}) {
    const auto result = Settings::load({argument});
    EXPECT_FALSE(result.ok);
    errors.push_back(result.error);
  }
  ASSERT_FALSE(console_.lines().empty());  // the file's problems are reported
  errors.insert(errors.end(), console_.lines().begin(), console_.lines().end());
  for (const std::string& message : errors) {
    EXPECT_EQ(message.find(secret), std::string::npos) << message;
    EXPECT_EQ(message.find("VKfh726"), std::string::npos) << message;
  }
}

TEST_F(BaseSettings, BadFileLinesAreOneConsoleLineEachAndKeepTheDefault) {
  // Six lines give four reports. The page port is valid, and the host under [Network] is dropped
  // without a report of its own, since the heading's report stands for its section.
  writeSettingsFile(
      "FreightServiceJsonPort=99999\n"
      "FreightServicePagePort=8081\n"
      "Colour=blue\n"
      "just some words\n"
      "[Network]\n"
      "FreightServiceHost=other.example.cn\n");
  ASSERT_TRUE(Settings::load({}).ok);
  EXPECT_EQ(Settings::shared().freightServiceJsonPort(), 18080);
  EXPECT_EQ(Settings::shared().freightServicePagePort(), 8081);
  EXPECT_EQ(Settings::shared().freightServiceHost(), "127.0.0.1");
  ASSERT_EQ(console_.lines().size(), 4u);
  EXPECT_NE(console_.lines()[0].find("line 1"), std::string::npos);
  EXPECT_NE(console_.lines()[0].find("99999"), std::string::npos);
  EXPECT_NE(console_.lines()[1].find("Colour"), std::string::npos);
  EXPECT_NE(console_.lines()[3].find("[Network]"), std::string::npos);
}

TEST_F(BaseSettings, AnUnreadableFileIsOneConsoleLineThenTheDefaults) {
  // A folder under the file's name exists but cannot be read as a file, even by root, which
  // removing permissions would not ensure.
  QDir().mkpath(QString::fromStdString(base::paths::configDirectory() + "/settings.ini"));
  const auto result = Settings::load({"--FreightServicePagePort=9000"});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Settings::shared().freightServiceHost(), "127.0.0.1");
  // The options still apply when the file cannot be read.
  EXPECT_EQ(Settings::shared().freightServicePagePort(), 9000);
  ASSERT_EQ(console_.lines().size(), 1u);
  EXPECT_NE(console_.lines()[0].find("settings.ini"), std::string::npos);
}

}  // namespace
