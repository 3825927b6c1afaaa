/*
 * Builds the local data store as a chain: the context asks for the coordinator, which asks for the
 * model and the documents folder, and what each step makes is kept in a member for later calls.
 * Launch touches none of it. Termination saves through the same chain, so a run that never used
 * the store builds it at that point. Failures go to the console and the app carries on.
 */
#include "shell/app_delegate.h"

#include "platform/base/console.h"
#include "platform/base/paths.h"

namespace {

void reportUnresolved(const store::Error& error) {
  base::console("Unresolved error " + error.description() + ", " + error.userInfoDescription());
}

}  // namespace

bool AppDelegate::didFinishLaunchingWithOptions(const ui::LaunchOptions& options) {
  // The launch options are read and dropped; nothing is set up here.
  ui::LaunchOptions dropped = options;
  (void)dropped;
  return true;
}

void AppDelegate::applicationWillTerminate() { saveContext(); }

const std::string& AppDelegate::applicationDocumentsDirectory() {
  // An empty string marks the folder as not looked up yet, so setting an empty path brings the
  // default back at the next read.
  if (documents_.empty()) documents_ = base::paths::documentsDirectory();
  return documents_;
}

std::shared_ptr<store::ManagedObjectModel> AppDelegate::managedObjectModel() {
  if (!model_) model_ = store::ManagedObjectModel::fromBundle("Karvoapp");
  return model_;
}

std::shared_ptr<store::PersistentStoreCoordinator> AppDelegate::persistentStoreCoordinator() {
  if (coordinator_) return coordinator_;
  auto model = managedObjectModel();
  if (!model) {
    // Without its data model the store cannot be built; the app goes on
    // without one.
    base::console("Unresolved error: the data model \"Karvoapp\" is not in the bundle");
    return nullptr;
  }
  coordinator_ = std::make_shared<store::PersistentStoreCoordinator>(model);
  std::string storePath = applicationDocumentsDirectory() + "/" + kStoreFileName;
  // The member is already set here, so after a failure the coordinator is still returned, now and
  // later, and adding the store is not tried again.
  if (auto failure = coordinator_->addSqliteStore(storePath)) {
    store::Error error;
    error.domain = "YOUR_ERROR_DOMAIN";
    error.code = 9999;
    error.userInfo[store::kLocalizedDescriptionKey] = "Failed to initialize the application's saved data";
    error.userInfo[store::kLocalizedFailureReasonKey] =
        "There was an error creating or loading the application's saved data.";
    error.underlying = std::make_shared<store::Error>(*failure);
    reportUnresolved(error);
  }
  return coordinator_;
}

std::shared_ptr<store::ManagedObjectContext> AppDelegate::managedObjectContext() {
  if (context_) return context_;
  // Null when the model is missing. The context is made and kept all the same, so later calls do
  // not ask for a coordinator again.
  auto coordinator = persistentStoreCoordinator();
  context_ = std::make_shared<store::ManagedObjectContext>(store::ConcurrencyType::MainQueue);
  context_->setPersistentStoreCoordinator(coordinator);
  return context_;
}

void AppDelegate::saveContext() {
  auto context = managedObjectContext();
  if (!context || !context->hasChanges()) return;
  if (auto error = context->save()) reportUnresolved(*error);
}
