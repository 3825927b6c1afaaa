/*
 * Turns a JSON description into a model through a chain of loaders, from bundle name to path to
 * file contents to checked model; a failure at any step comes back as null.
 */
#include "platform/store/managed_object_model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return nullptr;
  const QJsonObject description = document.object();
  const QJsonValue entities = description.value("entities");
  if (!entities.isArray()) return nullptr;
  // Each entity must have a name, though the names are not kept.
  for (const QJsonValue& entity : entities.toArray()) {
    // toObject() gives an empty object for an entity that is not an object, so such an entity
    // fails this check too.
    if (!entity.toObject().value("name").isString()) return nullptr;
  }
  // A missing or non-string model name is no error: the model gets an empty name.
  const QJsonValue modelName = description.value("name");
  return std::shared_ptr<ManagedObjectModel>(
      new ManagedObjectModel(modelName.isString() ? modelName.toString().toStdString() : std::string()));
}

}  // namespace store
