#include "platform/base/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdlib>

namespace base::paths {
namespace {

constexpr const char* kAppFolder = "/VelmoKarvo";

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  return QDir::homePath().toStdString();
}

// An XDG base directory: the variable when it holds an absolute path (the XDG
// rules ignore relative ones), else the fallback under the home directory.
std::string xdgDirectory(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  return homeDirectory() + fallbackUnderHome;
}

}  // namespace

std::string configDirectory() { return xdgDirectory("XDG_CONFIG_HOME", "/.config") + kAppFolder; }

std::string dataDirectory() { return xdgDirectory("XDG_DATA_HOME", "/.local/share") + kAppFolder; }

std::string documentsDirectory() {
  const std::string dir = dataDirectory() + "/Documents";
  makeDirectories(dir);
  return dir;
}

bool makeDirectories(const std::string& dir) {
  const QString path = QString::fromStdString(dir);
  QDir().mkpath(path);
  return QFileInfo(path).isDir();
}

}  // namespace base::paths
