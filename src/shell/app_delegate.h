#pragma once
// The application's delegate: its launch sets nothing up; at termination the
// local data store is saved.
#include "platform/ui/application.h"

class AppDelegate : public ui::ApplicationDelegate {
 public:
  bool didFinishLaunchingWithOptions(const ui::LaunchOptions& options) override;
  void applicationWillResignActive() override {}
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  void applicationDidBecomeActive() override {}
  void applicationWillTerminate() override;
};
