#pragma once
// Where the app keeps its files. Every folder follows the XDG variables, read
// at each call, so tests can move them.
#include <string>

namespace base::paths {

// <XDG_CONFIG_HOME or ~/.config>/VelmoKarvo
std::string configDirectory();
// <XDG_DATA_HOME or ~/.local/share>/VelmoKarvo
std::string dataDirectory();
// <data directory>/Documents, created on first use.
std::string documentsDirectory();
// Makes `dir` and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& dir);

}  // namespace base::paths
