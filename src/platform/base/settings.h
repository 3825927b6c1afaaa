#pragma once
// The settings of the deployment: where the outside hosts are, the form's
// access code and a few platform knobs. Precedence: the command line
// (--Key=Value), then <config directory>/settings.ini, then built-in defaults
// that point at the local stand-in hosts on loopback.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base {

class Settings {
 public:
  // The keys, with their built-in defaults.
  static constexpr const char* kFreightServiceHost = "FreightServiceHost";          // 127.0.0.1
  static constexpr const char* kFreightServiceJsonPort = "FreightServiceJsonPort";  // 18080
  static constexpr const char* kFreightServicePagePort = "FreightServicePagePort";  // 18081
  static constexpr const char* kFreightPortalHost = "FreightPortalHost";            // 127.0.0.1:18082
  static constexpr const char* kPriceQueryHost = "PriceQueryHost";                  // 127.0.0.1:18083
  static constexpr const char* kFormAccessCode = "FormAccessCode";                  // secret
  static constexpr const char* kScaleFactor = "ScaleFactor";                        // 1
  static constexpr const char* kHttpTimeoutSeconds = "HttpTimeoutSeconds";          // 30
  static constexpr const char* kHttpMaxBodyBytes = "HttpMaxBodyBytes";              // 8 MiB
  static constexpr const char* kAnimations = "Animations";                          // on
  // Off lets the web engine run without its sandbox when the app runs as root.
  static constexpr const char* kWebEngineSandbox = "WebEngineSandbox";              // on

  // The settings in effect for this process.
  static Settings& shared();

  // Reads the settings file and the command line (the arguments after the
  // program name) into shared(). Every argument must be --Key=Value of a
  // known key with a valid value; anything else is an error whose message
  // says which, and the caller exits with status 2. An unreadable settings
  // file writes one console line and leaves the defaults. --help or
  // --version anywhere asks for the usage or the version instead, and
  // nothing is read.
  enum class Request { Run, Help, Version };
  struct LoadResult {
    bool ok = true;
    std::string error;
    Request request = Request::Run;
  };
  static LoadResult load(const std::vector<std::string>& arguments);

  // The usage text for --help: every key with its meaning, what it accepts
  // and its default (a secret's default is not shown).
  static std::string usage(const std::string& program);

  // Back to the built-in defaults (tests).
  static void resetToDefaults();

  std::string value(const std::string& key) const;
  void set(const std::string& key, const std::string& value);
  static bool isKnownKey(const std::string& key);

  std::string freightServiceHost() const { return value(kFreightServiceHost); }
  int freightServiceJsonPort() const;
  int freightServicePagePort() const;
  std::string freightPortalHost() const { return value(kFreightPortalHost); }
  std::string priceQueryHost() const { return value(kPriceQueryHost); }
  std::string formAccessCode() const { return value(kFormAccessCode); }
  double scaleFactor() const;
  double httpTimeoutSeconds() const;
  long long httpMaxBodyBytes() const;
  bool animationsEnabled() const;
  bool webEngineSandbox() const;

  // "http://host:port" of the freight service's JSON port and page port, and
  // "http://host[:port]" of the portal and the price-query site.
  std::string freightServiceJsonBase() const;
  std::string freightServicePageBase() const;
  std::string freightPortalBase() const;
  std::string priceQueryBase() const;

 private:
  Settings();
  std::map<std::string, std::string> values_;
};

}  // namespace base
