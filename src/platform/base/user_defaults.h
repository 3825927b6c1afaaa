#pragma once
// The standard user defaults: small values by key, kept in one file under the
// data directory. Values are strings or arrays of strings. Changes live in
// memory until synchronize() writes the file, which replaces it atomically,
// so a crash in the middle of a write loses nothing stored before.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace base {

// An entry of a stored array: a string, or something else that a damaged or
// foreign file put there (read as no string, written back as JSON null).
using DefaultsItem = std::optional<std::string>;
using DefaultsArray = std::vector<DefaultsItem>;
using DefaultsValue = std::variant<std::string, DefaultsArray>;

class UserDefaults {
 public:
  // The app's one instance; its file is <data directory>/defaults.json. The
  // file is read on first use after each reset().
  static UserDefaults& standard();

  // Forgets what is in memory, so the next standard() reads the file again
  // (tests: a "restart" of the app, or a new data directory).
  static void reset();

  std::optional<DefaultsValue> valueForKey(const std::string& key) const;
  void setObject(const std::string& key, DefaultsValue value);

  // Writes every value to the file (write to a temporary file, then rename).
  // True when the file is written.
  bool synchronize();

  // The path of the file behind these defaults.
  std::string filePath() const { return path_; }

 private:
  explicit UserDefaults(std::string path);
  void load();
  void moveDamagedFileAside(const std::string& reason);
  std::string path_;
  std::vector<std::pair<std::string, DefaultsValue>> values_;
  // Values of other JSON types found in the file (numbers, objects, ...), as
  // JSON text: not readable through this API, but written back unchanged
  // until their key is set or removed.
  std::vector<std::pair<std::string, std::string>> foreign_;
};

}  // namespace base
