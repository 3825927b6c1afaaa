#pragma once
// Points HOME and the XDG config and data variables at a fresh temporary
// folder for as long as it lives, and puts them back afterwards.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

class ScopedXdgHome {
 public:
  ScopedXdgHome() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    const std::string root = dir_.path().toStdString();
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  }
  ~ScopedXdgHome() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }

  std::string root() const { return dir_.path().toStdString(); }

  // Writes `content` to `path`, making its folder first.
  static void writeFile(const std::string& path, const std::string& content) {
    QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))));
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(content));
  }

 private:
  static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  QTemporaryDir dir_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};
