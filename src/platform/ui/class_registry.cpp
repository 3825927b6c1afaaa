#include "platform/ui/class_registry.h"

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view_cell.h"

namespace ui {

ClassRegistry& ClassRegistry::shared() {
  static ClassRegistry registry = [] {
    ClassRegistry r;
    // The platform's own screens and cells, usable from any storyboard or nib.
    // Their names carry the namespace, so that no app class can take them.
    ClassBuilder<ViewController>("ui::ViewController", &r);
    ClassBuilder<NavigationController>("ui::NavigationController", &r);
    ClassBuilder<TableViewCell>("ui::TableViewCell", &r);
    ClassBuilder<CollectionViewCell>("ui::CollectionViewCell", &r);
    return r;
  }();
  return registry;
}

void ClassRegistry::add(ClassInfo info) {
  std::string name = info.name;
  if (classes_.count(name)) throw LoadError("two classes are registered under the name \"" + name + "\"");
  classes_.emplace(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace ui
