// The app's side of the first-web-page benchmark: the real program's start-up
// (its settings from the command line), then, once the home screen has
// settled, the time from tapping "通知公告" until the notice page is drawn.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "drawn_probe.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "shell/web_page_screen.h"

namespace {

using firstpage::finish;

void pollDrawn(const std::shared_ptr<ui::WebView>& web) {
  web->evaluateJavaScript(firstpage::kReadFlag, [web](const std::string& drawn) {
    if (drawn == "yes") {
      firstpage::finishDrawn();
    } else {
      QTimer::singleShot(firstpage::kPollMs, [web] { pollDrawn(web); });
    }
  });
}

class BenchDelegate : public ui::ApplicationDelegate {
 public:
  bool didFinishLaunchingWithOptions(const ui::LaunchOptions&) override {
    QTimer::singleShot(firstpage::kSettleMs, [this] { openNotices(); });
    return true;
  }

 private:
  void openNotices() {
    auto nav = std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
    auto button = nav ? std::dynamic_pointer_cast<ui::Button>(nav->topViewController()->view()->viewWithTag(9)) : nullptr;
    if (!button) return finish("no notice button");
    firstpage::clock.start();
    button->tap();
    auto page = std::dynamic_pointer_cast<WebPageScreen>(nav->topViewController());
    if (!page || !page->webView) return finish("no web page");
    auto web = page->webView;
    web->setLoadFinishedHandler([web](bool ok) {
      if (!ok) return finish("the page did not load");
      web->evaluateJavaScript(firstpage::kRaiseFlagAfterFrames);
      pollDrawn(web);
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  return ui::applicationMain(argc, argv, [] { return std::make_shared<BenchDelegate>(); });
}
