#include "shell/app_delegate.h"

bool AppDelegate::didFinishLaunchingWithOptions(const ui::LaunchOptions& options) {
  // The launch options are read and dropped; nothing is set up here.
  ui::LaunchOptions dropped = options;
  (void)dropped;
  return true;
}

void AppDelegate::applicationWillTerminate() {}
