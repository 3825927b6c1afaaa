// The real program's start-up and delegate, which, once the home screen has
// settled, taps the home grid's button whose tag VELMO_TAP_TAG gives and
// quits at once, while the pushed screen is still sliding in. The shell's
// process tests run it to see that the program still ends cleanly.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "shell/app_delegate.h"
#include "support/web_engine_under_sanitizers.h"

namespace {

// Time given to the program, once it has launched, before the tap.
constexpr int kSettleMs = 500;

class QuitDuringTransition : public AppDelegate {
 public:
  bool didFinishLaunchingWithOptions(const ui::LaunchOptions& options) override {
    QTimer::singleShot(kSettleMs, [this] { tapAndQuit(); });
    return AppDelegate::didFinishLaunchingWithOptions(options);
  }

 private:
  void tapAndQuit() {
    int tag = qEnvironmentVariableIntValue("VELMO_TAP_TAG");
    auto nav = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    auto button = nav ? std::dynamic_pointer_cast<ui::Button>(nav->topViewController()->view()->viewWithTag(tag))
                      : nullptr;
    if (!button) {
      std::fprintf(stderr, "no button with the tag %d\n", tag);
      QCoreApplication::exit(3);
      return;
    }
    button->tap();
    std::printf("tapped %d, %zu screens\n", tag, nav->viewControllers().size());
    std::fflush(stdout);
    QCoreApplication::quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  return ui::applicationMain(argc, argv, [] { return std::make_shared<QuitDuringTransition>(); });
}
