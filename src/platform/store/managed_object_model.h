#pragma once
// The data model of the local store: a named list of entities, read from a
// JSON description {"name": "...", "entities": [{"name": "..."}, ...]}.
#include <memory>
#include <string>
#include <vector>

namespace store {

class ManagedObjectModel {
 public:
  // The model in the app bundle under `resourceName` (":/bundle/<name>.json").
  static std::shared_ptr<ManagedObjectModel> fromBundle(const std::string& resourceName);
  // The model in a file, or a Qt resource path (":/..."). Null when the file
  // cannot be read or holds no model description.
  static std::shared_ptr<ManagedObjectModel> fromFile(const std::string& path);
  // The model of a JSON description; null when it is none.
  static std::shared_ptr<ManagedObjectModel> fromJson(const std::string& json);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& entityNames() const { return entityNames_; }

 private:
  ManagedObjectModel(std::string name, std::vector<std::string> entityNames)
      : name_(std::move(name)), entityNames_(std::move(entityNames)) {}
  std::string name_;
  std::vector<std::string> entityNames_;
};

}  // namespace store
