/*
 * Builds a model from a JSON description in three linked steps: a resource name becomes a path,
 * the file is read whole, and the text is parsed and checked. A null from a later step passes back
 * unchanged, so an unreadable file and a bad description look the same to the caller.
 */
#include "platform/net/managed_object_model.h"

#include <QFile>

#include "platform/net/json_value.h"

namespace store {

std::shared_ptr<ManagedObjectModel> ManagedObjectModel::fromBundle(const std::string& resourceName) {
  return fromFile(":/bundle/" + resourceName + ".json");
}

std::shared_ptr<ManagedObjectModel> ManagedObjectModel::fromFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return fromJson(file.readAll().toStdString());
}

std::shared_ptr<ManagedObjectModel> ManagedObjectModel::fromJson(const std::string& json) {
  const auto description = JsonValue::parse(json);
  if (!description || !description->isObject()) return nullptr;
  const auto entities = description->member("entities").items();
  if (!entities) return nullptr;
  std::vector<std::string> names;
  // One entity without a string name rejects the whole model.
  for (const JsonValue& entity : *entities) {
    if (!entity.member("name").isString()) return nullptr;
    names.push_back(entity.member("name").text());
  }
  return std::shared_ptr<ManagedObjectModel>(new ManagedObjectModel(description->member("name").text(), std::move(names)));
}

}  // namespace store
