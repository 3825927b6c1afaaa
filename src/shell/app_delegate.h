#pragma once
// The application's delegate: its launch sets nothing up; at termination the
// local data store is saved. The store (documents folder, data model, SQLite
// store and main-queue context) is made on first use; nothing in the app puts
// anything into it.
#include <memory>
#include <string>

#include "platform/store/managed_object_context.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/persistent_store_coordinator.h"
#include "platform/ui/application.h"

class AppDelegate : public ui::ApplicationDelegate {
 public:
  bool didFinishLaunchingWithOptions(const ui::LaunchOptions& options) override;
  void applicationWillResignActive() override {}
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  void applicationDidBecomeActive() override {}
  void applicationWillTerminate() override;

  // Saves the context when it has changes.
  void saveContext();

  // The store's parts, each made on first read.
  const std::string& applicationDocumentsDirectory();
  std::shared_ptr<store::ManagedObjectModel> managedObjectModel();
  std::shared_ptr<store::PersistentStoreCoordinator> persistentStoreCoordinator();
  std::shared_ptr<store::ManagedObjectContext> managedObjectContext();
  void setApplicationDocumentsDirectory(const std::string& dir) { documents_ = dir; }
  void setManagedObjectModel(std::shared_ptr<store::ManagedObjectModel> m) { model_ = std::move(m); }
  void setPersistentStoreCoordinator(std::shared_ptr<store::PersistentStoreCoordinator> c) { coordinator_ = std::move(c); }
  void setManagedObjectContext(std::shared_ptr<store::ManagedObjectContext> c) { context_ = std::move(c); }

  static constexpr const char* kStoreFileName = "SingleViewCoreData.sqlite";

 private:
  std::string documents_;
  std::shared_ptr<store::ManagedObjectModel> model_;
  std::shared_ptr<store::PersistentStoreCoordinator> coordinator_;
  std::shared_ptr<store::ManagedObjectContext> context_;
};
