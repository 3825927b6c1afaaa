/*
 * Holds strings and arrays of strings in memory and stores them in one JSON file. standard()
 * creates the single instance and loads the file once; setObject() changes memory only, and
 * synchronize() writes everything out as a whole. Entries of other JSON types are kept apart as
 * text, so that rewriting the file does not lose them. A file that cannot be read or parsed is
 * renamed during loading, which leaves its name free for the next write.
 */
#include "platform/base/user_defaults.h"

#include "platform/base/console.h"
#include "platform/base/paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace base {
namespace {

// Holding a pointer and not the object lets reset() drop the instance and standard() build a new
// one.
std::unique_ptr<UserDefaults>& instance() {
  static std::unique_ptr<UserDefaults> defaults;
  return defaults;
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// remove_if moves the pairs that stay to the front in their old order, and erase cuts off the
// rest. A key that is not there changes nothing.
template <typename Pairs>
void eraseKey(Pairs& pairs, const std::string& key) {
  pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; }), pairs.end());
}

// A value of another JSON type kept as text: the compact form of a
// one-element array, which parses back to exactly that value.
std::string toJsonText(const QJsonValue& v) {
  // QJsonDocument takes only an array or an object at the top level, hence the wrapping: true is
  // kept as [true].
  return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}
QJsonValue fromJsonText(const std::string& text) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(text)).array().at(0);
}

}  // namespace

UserDefaults& UserDefaults::standard() {
  auto& defaults = instance();
  if (!defaults) {
    // The path is fixed here, so a later change of the data directory takes effect only after
    // reset().
    defaults.reset(new UserDefaults(paths::dataDirectory() + "/defaults.json"));
    defaults->load();
  }
  return *defaults;
}

// References obtained from standard() dangle after this; the next call to standard() reads the
// file again.
void UserDefaults::reset() { instance().reset(); }

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {}

// Appends without looking for duplicates, so it expects empty lists. The keys of one QJsonObject
// are unique, so no key is entered twice.
void UserDefaults::load() {
  const QString qpath = qs(path_);
  const QFileInfo info(qpath);
  if (!info.exists()) return;  // first start
  QFile file(qpath);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    // Starting empty would overwrite it at the next synchronize(); keep it aside instead.
    moveDamagedFileAside(info.isDir() ? "it is a directory" : "cannot be read: " + file.errorString().toStdString());
    return;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  // Closed before the file may be renamed below, which some platforms refuse while it is open.
  file.close();
  if (error.error != QJsonParseError::NoError) {
    moveDamagedFileAside("not JSON: " + error.errorString().toStdString() + " at offset " +
                         std::to_string(error.offset));
    return;
  }
  if (!document.isObject()) {
    moveDamagedFileAside("not a JSON object");
    return;
  }
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string key = it.key().toStdString();
    const QJsonValue v = it.value();
    if (v.isString()) {
      values_.emplace_back(key, v.toString().toStdString());
    } else if (v.isArray()) {
      DefaultsArray items;
      for (const QJsonValue& item : v.toArray()) {
        // An item that is not a string becomes an empty one and is not skipped, so the items after
        // it keep their positions.
        items.push_back(item.isString() ? DefaultsItem(item.toString().toStdString()) : std::nullopt);
      }
      values_.emplace_back(key, std::move(items));
    } else {
      foreign_.emplace_back(key, toJsonText(v));
    }
  }
}

void UserDefaults::moveDamagedFileAside(const std::string& reason) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = qs(path_) + QStringLiteral(".damaged-") + stamp;
  // Never over an earlier one: QFile::rename does not replace, and a taken
  // name gets a counter.
  for (int n = 1; n <= 1000; ++n) {
    // The first try has no counter and the second ends in "-2". The stamp counts whole seconds, so
    // two files damaged within one second need it.
    const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
    if (QFileInfo::exists(aside)) continue;
    if (QFile::rename(qs(path_), aside)) {
      console("defaults: " + path_ + " is damaged (" + reason + "); kept as " + aside.toStdString() +
              ", starting with empty defaults");
      return;
    }
    // Only a taken name leads to another try; when renaming to a free name fails, the loop ends
    // and the message below reports it.
    break;
  }
  console("defaults: " + path_ + " is damaged (" + reason + ") and could not be moved aside; starting with empty defaults");
}

// Returns a copy. Only values_ is searched, so a key whose stored value has another JSON type
// reads as absent.
std::optional<DefaultsValue> UserDefaults::valueForKey(const std::string& key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return v;
  return std::nullopt;
}

void UserDefaults::setObject(const std::string& key, DefaultsValue value) {
  // Keeps a key from standing in both lists: once set, the new value takes the place of the one
  // kept as text.
  eraseKey(foreign_, key);
  for (auto& [k, v] : values_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  values_.emplace_back(key, std::move(value));
}

bool UserDefaults::synchronize() {
  QJsonObject object;
  // Goes through the object by key, so the file does not depend on the order of the two lists.
  for (const auto& [key, text] : foreign_) object.insert(qs(key), fromJsonText(text));
  for (const auto& [key, value] : values_) {
    if (const auto* s = std::get_if<std::string>(&value)) {
      object.insert(qs(key), qs(*s));
    } else {
      QJsonArray array;
      for (const DefaultsItem& item : std::get<DefaultsArray>(value)) {
        // An empty item is written as null, which load() turns back into an empty item.
        array.append(item ? QJsonValue(qs(*item)) : QJsonValue(QJsonValue::Null));
      }
      object.insert(qs(key), array);
    }
  }
  const QString qpath = qs(path_);
  // QSaveFile does not create folders. The result is not tested here, because a missing folder
  // makes open() fail and that is reported.
  paths::makeDirectories(QFileInfo(qpath).absolutePath().toStdString());
  // QSaveFile writes a temporary file next to the target and renames it over
  // the target on commit, so the old file stays whole until the new one is.
  QSaveFile file(qpath);
  if (!file.open(QIODevice::WriteOnly)) {
    console("defaults: cannot write " + path_ + ": " + file.errorString().toStdString());
    return false;
  }
  // The result of write() can be ignored: QSaveFile remembers a write error, and commit() then
  // returns false and leaves the old file in place.
  file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
  if (!file.commit()) {
    console("defaults: cannot write " + path_ + ": " + file.errorString().toStdString());
    return false;
  }
  return true;
}

}  // namespace base
