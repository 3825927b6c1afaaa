/*
 * Reads the app's files from Qt's resource system, where each bundle path lies under ":/bundle/".
 */
#include "platform/ui/bundle.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace ui {

namespace {
QString pathOf(const std::string& path) { return QStringLiteral(":/bundle/") + QString::fromStdString(path); }
}  // namespace

Bundle& Bundle::main() {
  static Bundle bundle;
  return bundle;
}

// An empty file gives an empty string, so only a file that cannot be opened gives none.
std::optional<std::string> Bundle::contents(const std::string& path) const {
  QFile f(pathOf(path));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll().toStdString();
}

std::vector<std::string> Bundle::filesIn(const std::string& folder) const {
  std::vector<std::string> out;
  for (const QString& name : QDir(pathOf(folder)).entryList(QDir::Files, QDir::Name)) out.push_back(name.toStdString());
  return out;
}

// Falls back to "Main" at each step: a missing Info.json, invalid JSON, a missing key and a value
// that is not a string all end as an empty name.
std::string Bundle::mainStoryboardName() const {
  auto info = contents("Info.json");
  if (!info) return "Main";
  auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(*info));
  QString name = doc.object().value(QStringLiteral("mainStoryboard")).toString();
  return name.isEmpty() ? "Main" : name.toStdString();
}

}  // namespace ui
