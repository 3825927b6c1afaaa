#pragma once
// The app bundle: the files under resources/, compiled into the program.
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Bundle {
 public:
  static Bundle& main();
  // The bytes of a bundle file ("storyboards/Main.json"), or none.
  std::optional<std::string> contents(const std::string& path) const;
  // Files in a bundle folder ("storyboards"), by name.
  std::vector<std::string> filesIn(const std::string& folder) const;
  // Info.json's main storyboard name.
  std::string mainStoryboardName() const;
};

}  // namespace ui
