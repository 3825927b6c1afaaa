/*
 * Keeps the process-wide settings in a map from key to text, driven by one table that gives each
 * key a default, a kind and a help text. load() starts from a fresh map of defaults, lets the
 * settings file and then the command line overwrite entries, and replaces the shared map only when
 * the options were accepted. Both sources pass the same check by kind before a value is stored.
 * set() checks only the key, so the typed getters parse the text again at each read and can turn
 * to the table's default.
 */
#include "platform/base/settings.h"

#include "platform/base/console.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace base {
namespace {

// What a key's value must look like.
enum class Kind {
  Host,          // a host name or address, no port
  HostWithPort,  // a host with an optional :port
  Port,          // 1..65535
  Secret,        // any text without control characters; never shown
  Positive,      // a number above zero
  Scale,         // a number from kMinScale to kMaxScale
  ByteCount,     // a whole number above zero
  Switch,        // on/off, true/false, 1/0
};

// One row of the key table. Its pointers refer to string literals and the table is static, so a
// row's address can be handed out freely.
struct KeyInfo {
  const char* key;
  // Kept as text and parsed like any other value. It must be valid for `kind`, because typed()
  // dereferences the parsed default without testing it.
  const char* defaultValue;
  Kind kind;
  const char* meaning;  // for the usage text
};

// The constructor, both readers and the usage text work from this table, so a key without a row
// here is unknown everywhere. The order of the rows is the order in the usage text.
constexpr KeyInfo kKeys[] = {
    {Settings::kFreightServiceHost, "127.0.0.1", Kind::Host, "the freight service's host"},
    {Settings::kFreightServiceJsonPort, "18080", Kind::Port,
     "its port for the JSON tracking answers (8080 in deployment)"},
    {Settings::kFreightServicePagePort, "18081", Kind::Port, "its port for the pages and the form (80 in deployment)"},
    {Settings::kFreightPortalHost, "127.0.0.1:18082", Kind::HostWithPort, "the freight portal"},
    {Settings::kPriceQueryHost, "127.0.0.1:18083", Kind::HostWithPort, "the price-query site"},
    {Settings::kFormAccessCode, "VKfh726", Kind::Secret, "the access code the shipping-request form sends (a secret)"},
    {Settings::kScaleFactor, "1", Kind::Scale, "device pixels per point of the 375 x 667-point window"},
    {Settings::kHttpTimeoutSeconds, "30", Kind::Positive,
     "seconds after which a request ends as a transport failure"},
    {Settings::kHttpMaxBodyBytes, "8388608", Kind::ByteCount,
     "bytes of an answer body above which it ends as a transport failure"},
    {Settings::kAnimations, "on", Kind::Switch, "whether views animate their changes"},
    {Settings::kWebEngineSandbox, "on", Kind::Switch,
     "off lets the web engine run without its sandbox when the app runs as root"},
};

// An exact, case-sensitive match; null means the key is unknown.
const KeyInfo* infoFor(const std::string& key) {
  for (const KeyInfo& info : kKeys)
    if (key == info.key) return &info;
  return nullptr;
}

// The lambda takes unsigned char because isdigit is undefined for negative values, which bytes
// from 0x80 up are where char is signed.
bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The digit test comes first because from_chars would take a leading minus. 9223372036854775808 is
// all digits but one above the largest long long, so from_chars reports an error and the result is
// empty.
std::optional<long long> parseWhole(const std::string& s) {
  if (!allDigits(s)) return std::nullopt;
  long long n = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// The range is checked on the long long, before narrowing: "70000" parses, fails the check and
// never reaches the cast. Leading zeros pass, so "0080" is 80.
std::optional<int> parsePort(const std::string& s) {
  const auto n = parseWhole(s);
  if (!n || *n < 1 || *n > 65535) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<double> parsePositive(const std::string& s) {
  // strtod skips leading white space and takes signs, "inf" and "nan"; demanding a digit or a
  // point first shuts these out.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.')) return std::nullopt;
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  // The end test refuses trailing text such as "30s". "1e999" overflows to infinity and fails
  // isfinite, and "0" fails the last test.
  if (end != s.c_str() + s.size() || !std::isfinite(d) || d <= 0) return std::nullopt;
  return d;
}

// A window of 375 x 667 points stays on a screen and in memory.
constexpr double kMinScale = 0.5;
// expected() spells out both limits in its text for Kind::Scale, so a change here needs one there.
constexpr double kMaxScale = 4;

// Both limits are included: 0.5 and 4 pass, 0.49 and 4.01 do not.
std::optional<double> parseScale(const std::string& s) {
  const auto d = parsePositive(s);
  if (!d || *d < kMinScale || *d > kMaxScale) return std::nullopt;
  return d;
}

// Case is folded first, so "ON" and "True" are understood. A valid "off" is an optional that holds
// false, so callers must test whether there is a value, not the value itself.
std::optional<bool> parseSwitch(const std::string& s) {
  std::string lower = s;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "on" || lower == "true" || lower == "1") return true;
  if (lower == "off" || lower == "false" || lower == "0") return false;
  return std::nullopt;
}

// A DNS name or IPv4 address, or an IPv6 address in brackets. Anything that
// would change the shape of the URL it goes into (/, ?, #, @, spaces) is refused.
bool isHost(const std::string& s) {
  if (s.empty()) return false;
  if (s.front() == '[') {
    // The shortest text that passes is "[::]", four characters. Colons are accepted only inside
    // brackets, which keeps them apart from the colon before a port.
    if (s.size() < 4 || s.back() != ']') return false;
    return std::all_of(s.begin() + 1, s.end() - 1,
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
  }
  return std::all_of(s.begin(), s.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

bool isHostWithPort(const std::string& s) {
  const auto colon = s.rfind(':');
  // Without a colon, or with a closing bracket at the end, there is no port: the last colon of
  // "[::1]" belongs to the address.
  if (colon == std::string::npos || (!s.empty() && s.back() == ']')) return isHost(s);
  // Splitting at the last colon leaves an IPv6 host whole: "[::1]:8080" gives "[::1]" and "8080".
  // "host:" fails because an empty port does not parse.
  return isHost(s.substr(0, colon)) && parsePort(s.substr(colon + 1)).has_value();
}

// What a value of the kind must be, for messages and the usage text.
const char* expected(Kind kind) {
  switch (kind) {
    case Kind::Host: return "a host name or address";
    case Kind::HostWithPort: return "a host name or address with an optional :port";
    case Kind::Port: return "a port from 1 to 65535";
    case Kind::Secret: return "a text without control characters";
    case Kind::Positive: return "a number above zero";
    case Kind::Scale: return "a number from 0.5 to 4";
    case Kind::ByteCount: return "a whole number above zero";
    case Kind::Switch: return "on or off";
  }
  return "";
}

// The gate for file lines and options alike. The numeric and switch kinds use the parsers that the
// typed getters use, so a value accepted here also parses there.
bool isValid(Kind kind, const std::string& v) {
  switch (kind) {
    case Kind::Host:
      return isHost(v);
    case Kind::HostWithPort:
      return isHostWithPort(v);
    case Kind::Port:
      return parsePort(v).has_value();
    case Kind::Secret:
      // Bytes from 0x80 up pass, so UTF-8 text is allowed. Empty text is refused, so "Key=" cannot
      // blank the entry.
      return !v.empty() && std::none_of(v.begin(), v.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    case Kind::Positive:
      return parsePositive(v).has_value();
    case Kind::Scale:
      return parseScale(v).has_value();
    case Kind::ByteCount: {
      const auto n = parseWhole(v);
      // parseWhole accepts 0, so the lower bound is applied here.
      return n && *n > 0;
    }
    case Kind::Switch:
      return parseSwitch(v).has_value();
  }
  return false;
}

// "'value'" for messages, or nothing for a secret key: a secret never reaches
// the console or an error message.
std::string shownValue(const KeyInfo& info, const std::string& value) {
  return info.kind == Kind::Secret ? std::string() : ": '" + text::escapeControls(value) + "'";
}

// Reads <config directory>/settings.ini into `values`. Problems are console
// lines; a value that is not valid keeps what was there before.
void readSettingsFile(std::map<std::string, std::string>& values) {
  const std::string rawPath = paths::configDirectory() + "/settings.ini";
  const QString qpath = QString::fromStdString(rawPath);
  // The raw path opens the file; this escaped copy is only for messages.
  const std::string path = text::escapeControls(rawPath);
  const QFileInfo info(qpath);
  // Having no settings file is normal, so it gives no message.
  if (!info.exists()) return;
  QFile file(qpath);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    console("settings: cannot read " + path + (info.isDir() ? ": it is a directory" : ": " + file.errorString().toStdString()) +
            "; using the built-in settings");
    return;
  }
  std::string content = file.readAll().toStdString();
  // A UTF-8 byte order mark would otherwise stick to the first line and spoil its key or its
  // section header.
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);

  const std::string where = "settings: " + path + " line ";
  // Lines before any header count as [General], so a plain list of Key=Value lines needs no
  // header.
  bool inOurSection = true;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos < content.size()) {
    // The last line may lack a line feed: find then gives npos, which min turns into the size.
    // "a=1\nb=2" is cut at 3 and at 7, and pos becomes 8, which ends the loop.
    const std::size_t eol = std::min(content.find('\n', pos), content.size());
    std::string line = text::trim(content.substr(pos, eol - pos));
    pos = eol + 1;
    ++lineNumber;
    // trim() leaves line ends alone, so the carriage return of a CRLF file is cut here; the second
    // trim removes white space that stood before it.
    if (!line.empty() && line.back() == '\r') line = text::trim(line.substr(0, line.size() - 1));
    // A # or ; opens a comment only at the start of a line; further on it is part of the value.
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    const std::string at = where + std::to_string(lineNumber);
    if (line[0] == '[') {
      // Each header sets the flag anew, so a [General] section that follows another one is read
      // too.
      inOurSection = line == "[General]";
      if (!inOurSection) console(at + ": only the [General] section is read; the lines under " + text::escapeControls(line) + " are ignored");
      continue;
    }
    if (!inOurSection) continue;
    // The first equals sign splits the line, so the value may contain more of them.
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      console(at + ": not Key=Value, ignored");
      continue;
    }
    const std::string key = text::trim(line.substr(0, equals));
    const std::string value = text::trim(line.substr(equals + 1));
    const KeyInfo* info = infoFor(key);
    if (!info) {
      console(at + ": unknown key " + text::escapeControls(key) + ", ignored");
      continue;
    }
    if (!isValid(info->kind, value)) {
      console(at + ": invalid value for " + key + shownValue(*info, value) + " (" + expected(info->kind) + "); using " +
              (info->kind == Kind::Secret ? std::string("the default") : std::string(info->defaultValue)));
      continue;
    }
    // A repeated key overwrites the earlier entry: the last valid line wins.
    values[key] = value;
  }
}

// Applies the --Key=Value options; the first bad one is the error.
Settings::LoadResult applyArguments(const std::vector<std::string>& arguments,
                                    std::map<std::string, std::string>& values) {
  // On an error `values` may already hold earlier options; load() then discards the whole map.
  for (const std::string& argument : arguments) {
    if (argument.rfind("--", 0) != 0) {
      return {false, "not an option of the form --Key=Value: '" + text::escapeControls(argument) + "'"};
    }
    const auto equals = argument.find('=');
    // For "--Animations=off" `equals` is 12, so 10 characters from index 2 give "Animations".
    // Without an equals sign the rest is the key, which lets a known key get the message about its
    // missing value.
    const std::string key = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const KeyInfo* info = infoFor(key);
    if (!info) return {false, "unknown option --" + text::escapeControls(key)};
    // From here on the key matches one in the table, so messages print it without escaping.
    if (equals == std::string::npos) return {false, "option --" + key + " needs a value: --" + key + "=VALUE"};
    // Taken as it stands, while values from the file are trimmed. An empty value fails the check
    // of every kind.
    const std::string value = argument.substr(equals + 1);
    if (!isValid(info->kind, value)) {
      return {false, "invalid value for option --" + key + shownValue(*info, value) + " (" + expected(info->kind) + ")"};
    }
    values[key] = value;
  }
  return {};
}

}  // namespace

// Gives every known key an entry. load() and resetToDefaults() build a temporary Settings just to
// take this map.
Settings::Settings() {
  for (const KeyInfo& info : kKeys) values_[info.key] = info.defaultValue;
}

// Built with the defaults on the first call, so the getters work before load() too.
Settings& Settings::shared() {
  static Settings settings;
  return settings;
}

Settings::LoadResult Settings::load(const std::vector<std::string>& arguments) {
  // These two loops run before any option is checked, so --help wins over --version and both win
  // over an invalid option beside them.
  for (const std::string& argument : arguments) {
    if (argument == "--help") return {true, {}, Request::Help};
  }
  for (const std::string& argument : arguments) {
    if (argument == "--version") return {true, {}, Request::Version};
  }
  // Starting from the defaults and not from shared() means that a second load keeps nothing from
  // the first, and a failed one leaves the settings in effect untouched.
  std::map<std::string, std::string> values = Settings().values_;
  readSettingsFile(values);
  LoadResult result = applyArguments(arguments, values);
  if (result.ok) shared().values_ = std::move(values);
  return result;
}

std::string Settings::usage(const std::string& program) {
  std::string out = "Usage: " + program + " [--Key=Value ...]\n" +
                    "       " + program + " --help | --version\n\n"
                    "Settings, in this order of precedence: the command line, then\n" +
                    text::escapeControls(paths::configDirectory()) + "/settings.ini (lines Key=Value), then the defaults.\n\n";
  for (const KeyInfo& info : kKeys) {
    out += "  --" + std::string(info.key) + "=VALUE\n      " + info.meaning + "; " + expected(info.kind) + ".\n      " +
           (info.kind == Kind::Secret ? std::string("Default: built in, not shown.") : "Default: " + std::string(info.defaultValue)) +
           "\n";
  }
  out += "\n  --help     prints this text\n  --version  prints the version\n";
  return out;
}

// Only the map is replaced, so references from shared() stay valid.
void Settings::resetToDefaults() { shared().values_ = Settings().values_; }

// An unknown key gives an empty string; find() is used because operator[] would insert the key and
// cannot be called on a const map.
std::string Settings::value(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

// An unknown key is dropped silently, and the value is stored without a check of its form.
void Settings::set(const std::string& key, const std::string& value) {
  if (isKnownKey(key)) values_[key] = value;
}

bool Settings::isKnownKey(const std::string& key) { return infoFor(key) != nullptr; }

// The typed getters fall back to the built-in default when a value put in
// with set() does not parse.
namespace {
// `parse` must suit the key's kind, and the key must be in the table, since infoFor()'s result is
// dereferenced untested. With "abc" set as the JSON port, parsePort gives nothing, so the default
// "18080" is parsed and returned as 18080.
template <typename T, typename Parse>
T typed(const Settings& s, const char* key, Parse parse) {
  if (const auto v = parse(s.value(key))) return static_cast<T>(*v);
  return static_cast<T>(*parse(infoFor(key)->defaultValue));
}
}  // namespace

int Settings::freightServiceJsonPort() const { return typed<int>(*this, kFreightServiceJsonPort, parsePort); }
int Settings::freightServicePagePort() const { return typed<int>(*this, kFreightServicePagePort, parsePort); }
double Settings::scaleFactor() const { return typed<double>(*this, kScaleFactor, parseScale); }
double Settings::httpTimeoutSeconds() const { return typed<double>(*this, kHttpTimeoutSeconds, parsePositive); }
long long Settings::httpMaxBodyBytes() const { return typed<long long>(*this, kHttpMaxBodyBytes, parseWhole); }
bool Settings::animationsEnabled() const { return typed<bool>(*this, kAnimations, parseSwitch); }
bool Settings::webEngineSandbox() const { return typed<bool>(*this, kWebEngineSandbox, parseSwitch); }

std::string Settings::freightServiceJsonBase() const {
  // The port is the parsed number written out again, so a stored "0080" appears as 80.
  return "http://" + freightServiceHost() + ":" + std::to_string(freightServiceJsonPort());
}
std::string Settings::freightServicePageBase() const {
  return "http://" + freightServiceHost() + ":" + std::to_string(freightServicePagePort());
}
// The host text already carries its port if it has one, so none is added.
std::string Settings::freightPortalBase() const { return "http://" + freightPortalHost(); }
std::string Settings::priceQueryBase() const { return "http://" + priceQueryHost(); }

}  // namespace base
