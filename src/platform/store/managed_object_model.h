#pragma once
// The data model of the local store, read from a JSON description
// {"name": "...", "entities": [{"name": "..."}, ...]}. Only its name is kept:
// the app stores no objects, so nothing asks for the entities.
#include <memory>
#include <string>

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

 private:
  explicit ManagedObjectModel(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

}  // namespace store
