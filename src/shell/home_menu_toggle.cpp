// The home scene still uses the platform's plain ViewController class until
// the home screen brings a class of its own with its own "toggleSideMenu:".
// Until then this gives the plain class that action, so that the menu item
// of the home scene opens and closes the shell's side menu. A class that
// already has the action is left as it is.
#include "platform/ui/class_registry.h"
#include "platform/ui/side_menu.h"
#include "platform/ui/side_menu_navigation_controller.h"

namespace {

void toggleMenuOf(const std::shared_ptr<ui::Object>& target) {
  auto controller = std::dynamic_pointer_cast<ui::ViewController>(target);
  if (!controller) return;
  auto container = ui::SideMenu::containerOf(*controller);
  if (auto menu = container ? container->menu() : nullptr) menu->toggle();
}

const bool kHomeMenuToggle = [] {
  auto& registry = ui::ClassRegistry::shared();
  const ui::ClassInfo* plain = registry.find("ViewController");
  if (!plain || plain->actions.count("toggleSideMenu:")) return false;
  ui::ClassInfo extended = *plain;
  extended.actions["toggleSideMenu:"] = [](const std::shared_ptr<ui::Object>& target) -> ui::Action {
    std::weak_ptr<ui::Object> weak = target;
    return [weak](ui::Sender) { toggleMenuOf(weak.lock()); };
  };
  registry.add(std::move(extended));
  return true;
}();

}  // namespace
