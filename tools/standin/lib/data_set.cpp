/*
 * Loads the JSON files into string tables once, then answers every query from those tables. Both
 * loaders gather the raw texts under the bare file names and hand them to one shared routine,
 * which parses each text, checks the shape of each entry and stores the entry as compact JSON
 * under its number. The first fault throws, so a caller gets a complete set or none. After
 * loading, the const queries only read the maps and no JSON is parsed again.
 */
#include "data_set.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <functional>
#include <stdexcept>

#include "embedded_files.h"

namespace standin {
namespace {

// Both loaders walk this list, and fromFiles() asks for the same names with at(), so a new table
// needs its file named here as well.
const char* const kFileNames[] = {"waybills.json",    "demands.json", "deliveries.json",
                                  "acceptances.json", "cars.json",    "containers.json"};

// Works for objects and arrays only: toObject() turns any other kind of value into an empty
// object, so callers check the shape first.
std::string compact(const QJsonValue& value) {
  QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return doc.toJson(QJsonDocument::Compact).toStdString();
}

[[noreturn]] void fail(const std::string& file, const std::string& key, const std::string& what) {
  throw std::runtime_error("stand-in data " + file + (key.empty() ? "" : ", entry \"" + key + "\"") +
                           ": " + what);
}

QJsonObject parseFile(const std::string& name, const std::string& text) {
  QJsonParseError error{};
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  if (error.error != QJsonParseError::NoError) fail(name, "", error.errorString().toStdString());
  if (!doc.isObject()) fail(name, "", "the file must hold an object keyed by number");
  return doc.object();
}

// An empty array passes, so a known number may have an empty list as its answer.
bool isArrayOfObjects(const QJsonValue& value) {
  if (!value.isArray()) return false;
  for (const QJsonValue& item : value.toArray())
    if (!item.isObject()) return false;
  return true;
}

bool allMembersAreStrings(const QJsonObject& object) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!it.value().isString()) return false;
  return true;
}

using Check = std::function<std::string(const QJsonValue&)>;  // "" when fine, else the fault

// Fills `table` with the compact JSON of each entry of `file`, after `check`.
void readTable(const std::string& name, const std::string& text, const Check& check,
               std::map<std::string, std::string>& table) {
  QJsonObject object = parseFile(name, text);
  for (auto it = object.begin(); it != object.end(); ++it) {
    std::string key = it.key().toStdString();
    std::string fault = check(it.value());
    if (!fault.empty()) fail(name, key, fault);
    table[key] = compact(it.value());
  }
}

std::string mustBeObject(const QJsonValue& v) { return v.isObject() ? "" : "must be an object"; }
std::string mustBeArrayOfObjects(const QJsonValue& v) {
  return isArrayOfObjects(v) ? "" : "must be an array of objects";
}
// Stricter than mustBeArrayOfObjects: [{"a":"5"}] passes, while [{"a":5}] is refused because the
// member is a number.
std::string mustBeStringRecords(const QJsonValue& v) {
  if (!isArrayOfObjects(v)) return "must be an array of objects";
  for (const QJsonValue& item : v.toArray())
    if (!allMembersAreStrings(item.toObject())) return "every member must be a string";
  return "";
}

std::optional<std::string> lookUp(const std::map<std::string, std::string>& table, const std::string& key) {
  auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

DataSet DataSet::embedded() {
  std::map<std::string, std::string> files;
  const auto& all = embeddedFiles();
  for (const char* name : kFileNames) {
    auto it = all.find(std::string("data/") + name);
    if (it == all.end()) fail(name, "", "not compiled in");
    files[name] = std::string(it->second);
  }
  return fromFiles(files);
}

std::string DataSet::sourceDirectory() { return STANDIN_SOURCE_DATA_DIR; }

DataSet DataSet::fromDirectory(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const char* name : kFileNames) {
    QFile file(QString::fromStdString(dir + "/" + name));
    // The path includes the folder here, whereas parse and shape faults found later name the bare
    // file.
    if (!file.open(QIODevice::ReadOnly)) fail(dir + "/" + name, "", "cannot be read");
    files[name] = file.readAll().toStdString();
  }
  return fromFiles(files);
}

// Expects every name of kFileNames in the map; at() would throw std::out_of_range for one left
// out.
DataSet DataSet::fromFiles(const std::map<std::string, std::string>& files) {
  DataSet set;
  readTable("waybills.json", files.at("waybills.json"), mustBeObject, set.waybills_);
  readTable("demands.json", files.at("demands.json"), mustBeStringRecords, set.demands_);
  readTable("deliveries.json", files.at("deliveries.json"), mustBeArrayOfObjects, set.deliveries_);
  readTable("cars.json", files.at("cars.json"), mustBeObject, set.cars_);
  readTable("containers.json", files.at("containers.json"), mustBeObject, set.containers_);

  // Acceptances bypass readTable() because each entry is split over two tables: the mobile, which
  // is compared, and the steps, which are returned.
  QJsonObject acceptances = parseFile("acceptances.json", files.at("acceptances.json"));
  for (auto it = acceptances.begin(); it != acceptances.end(); ++it) {
    std::string key = it.key().toStdString();
    // A value that is not an object becomes an empty one here, so it is reported as lacking its
    // mobile.
    QJsonObject entry = it.value().toObject();
    if (!entry.value("mobile").isString()) fail("acceptances.json", key, "needs a \"mobile\" string");
    QJsonValue steps = entry.value("steps");
    // A missing "steps" member yields an undefined value, which fails the array check like any
    // other wrong type.
    std::string fault = mustBeStringRecords(steps);
    if (!fault.empty()) fail("acceptances.json", key, "\"steps\" " + fault);
    // Both tables get the same key in the same pass; acceptanceSteps() relies on this when it
    // calls at() without a check.
    set.acceptanceMobiles_[key] = entry.value("mobile").toString().toStdString();
    set.acceptanceSteps_[key] = compact(steps);
  }
  return set;
}

std::optional<std::string> DataSet::waybill(const std::string& number) const { return lookUp(waybills_, number); }
std::optional<std::string> DataSet::demand(const std::string& number) const { return lookUp(demands_, number); }
std::optional<std::string> DataSet::deliveries(const std::string& waybill) const {
  return lookUp(deliveries_, waybill);
}
// A wrong mobile gives the same result as an unknown number, so the caller cannot tell the two
// apart.
std::optional<std::string> DataSet::acceptanceSteps(const std::string& number, const std::string& mobile) const {
  auto it = acceptanceMobiles_.find(number);
  if (it == acceptanceMobiles_.end() || it->second != mobile) return std::nullopt;
  return acceptanceSteps_.at(number);
}
std::optional<std::string> DataSet::car(const std::string& carNo) const { return lookUp(cars_, carNo); }
std::optional<std::string> DataSet::container(const std::string& number) const {
  return lookUp(containers_, number);
}

// Walks a std::map, which is what makes the returned numbers sorted and free of duplicates.
std::vector<std::string> DataSet::keys(const Table& table) {
  std::vector<std::string> result;
  for (const auto& [key, value] : table) result.push_back(key);
  return result;
}
std::vector<std::string> DataSet::waybillNumbers() const { return keys(waybills_); }
std::vector<std::string> DataSet::demandNumbers() const { return keys(demands_); }
std::vector<std::string> DataSet::deliveryWaybillNumbers() const { return keys(deliveries_); }
std::vector<std::string> DataSet::carNumbers() const { return keys(cars_); }
std::vector<std::string> DataSet::containerNumbers() const { return keys(containers_); }
std::vector<std::pair<std::string, std::string>> DataSet::acceptances() const {
  return {acceptanceMobiles_.begin(), acceptanceMobiles_.end()};
}

}  // namespace standin
