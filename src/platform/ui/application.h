#pragma once
// The application's main and its delegate's life cycle.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/window.h"

namespace ui {

using LaunchOptions = std::map<std::string, std::string>;

class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  // After the window and the main storyboard's first screen are made, before
  // the window shows.
  virtual bool didFinishLaunchingWithOptions(const LaunchOptions& options) { return true; }
  // The window lost or got the input focus; it was minimised or restored.
  virtual void applicationWillResignActive() {}
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
  virtual void applicationDidBecomeActive() {}
  // Once, when the app ends (window closed, quit, SIGINT or SIGTERM).
  virtual void applicationWillTerminate() {}

  std::shared_ptr<Window> window;
};

// Reads the settings from the command line and the settings file (a bad
// option: a message and status 2; --help and --version print the usage or
// the version and return 0), starts the application with the delegate
// that `makeDelegate` gives, shows the main storyboard's initial screen in
// the window and runs until the app ends. Returns 0 after a normal end.
int applicationMain(int argc, char** argv, const std::function<std::shared_ptr<ApplicationDelegate>()>& makeDelegate);

}  // namespace ui
