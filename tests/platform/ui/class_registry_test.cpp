// Class names are unique: a second class under a taken name is refused, and
// the platform's own classes keep names that no app class can take.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/class_registry.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/view_controller.h"
#include "support/ui_test.h"

namespace {

// Two separate types, so that a cast of the made object tells which registration was kept.
class FirstScreen : public ui::ViewController {};
class SecondScreen : public ui::ViewController {};

TEST(ClassRegistry, RefusesASecondClassUnderATakenNameAndKeepsTheFirst) {
  // A registry of its own keeps these names, and the deliberate duplicate, out of the shared one.
  ui::ClassRegistry registry;
  { ui::ClassBuilder<FirstScreen>("HomeScreen", &registry); }
  try {
    ui::ClassBuilder<SecondScreen>("HomeScreen", &registry);
    // Reached only if nothing was thrown; FAIL() also leaves the test.
    FAIL() << "the duplicate was accepted";
  } catch (const ui::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("\"HomeScreen\""), std::string::npos) << e.what();
  }
  const ui::ClassInfo* info = registry.find("HomeScreen");
  ASSERT_NE(info, nullptr);
  // The cast gives null for a SecondScreen, so this fails if the refused class had replaced the
  // first.
  EXPECT_NE(std::dynamic_pointer_cast<FirstScreen>(info->make()), nullptr);
}

TEST(ClassRegistry, PlatformClassesAreRegisteredUnderTheirNamespace) {
  // Comes first because a cell is made below, and Qt widgets cannot be constructed before the
  // application object exists.
  testsupport::ensureApplication();
  auto& shared = ui::ClassRegistry::shared();
  for (const char* name : {"ui::ViewController", "ui::NavigationController", "ui::TableViewCell",
                           "ui::CollectionViewCell"})
    EXPECT_NE(shared.find(name), nullptr) << name;
  ASSERT_NE(shared.find("ui::TableViewCell"), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ui::TableViewCell>(shared.find("ui::TableViewCell")->make()), nullptr);
}

}  // namespace
