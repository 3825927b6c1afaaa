// The real program's start-up and delegate, which, once the home screen has
// settled, does one thing a user may be doing when the app is told to quit,
// and quits in the middle of it. VELMO_QUIT_CASE names the thing:
//
//   tap:N        taps the home grid's button with the tag N and quits in the
//                same turn, while the pushed screen is still sliding in
//   waybill, demand, delivery, acceptance
//                opens the query screen, fills it in, sends the query and
//                quits (SIGTERM) while its answer is awaited
//   waybill-back as waybill, then goes back to the home screen and quits
//                there, the answer still awaited
//   code-image   opens the location screen and quits while the portal's code
//                image loads
//   code-image-renewal
//                as code-image, then taps the image for a new one first
//   form         fills in the shipping-request form, taps 提交 and quits
//                while the answer is awaited
//   alert        taps 查询 on the cargo query screen left empty and quits
//                while the alert that says what is missing shows
//
// The hosts the program is pointed at are the test's: for the awaited
// answers, a host that takes the connection and never answers. The shell's
// process tests run it to see that the program still ends with status 0. It
// prints what it did on standard output ("tapped 3, 2 screens", "awaiting
// waybill"), and "ended" once the application has ended.
#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "cargo/hwcx_controller.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/progress_overlay.h"
#include "shell/app_delegate.h"
#include "shipping/wyfh_controller.h"
#include "support/web_engine_under_sanitizers.h"
#include "tracking/cxhcx_controller.h"
#include "tracking/pscx_controller.h"
#include "tracking/slgj_controller.h"

namespace {

// Time given to the program, once it has launched, before the first step.
constexpr int kSettleMs = 500;
// Time for a screen to finish sliding in or out (the slide takes 0.35 s).
constexpr int kSlideMs = 600;
// Time for a request to reach the host once it is sent.
constexpr int kSendMs = 300;

void after(int ms, std::function<void()> step) { QTimer::singleShot(ms, std::move(step)); }

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Ends the program as a user's quit does, through its signal handling.
void quitBySignal() { ::kill(::getpid(), SIGTERM); }

void fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  QCoreApplication::exit(3);
}

// The button below `root` whose title is `title`.
std::shared_ptr<ui::Button> buttonTitled(const ui::ViewPtr& root, const std::string& title) {
  if (auto button = std::dynamic_pointer_cast<ui::Button>(root); button && button->currentTitle() == title) return button;
  for (const auto& sub : root->subviews())
    if (auto found = buttonTitled(sub, title)) return found;
  return nullptr;
}

class QuitWhileBusy : public AppDelegate {
 public:
  bool didFinishLaunchingWithOptions(const ui::LaunchOptions& options) override {
    after(kSettleMs, [this] { start(); });
    return AppDelegate::didFinishLaunchingWithOptions(options);
  }

 private:
  std::shared_ptr<ui::NavigationController> navigation() const {
    return std::dynamic_pointer_cast<ui::NavigationController>(window->rootViewController());
  }

  // Taps the home grid's button with the tag; false after a message when
  // there is none.
  bool tapHome(int tag) {
    auto nav = navigation();
    auto button = nav ? std::dynamic_pointer_cast<ui::Button>(nav->topViewController()->view()->viewWithTag(tag))
                      : nullptr;
    if (!button) {
      fail("no button with the tag " + std::to_string(tag));
      return false;
    }
    button->tap();
    return true;
  }

  // Opens the home button's screen and, once it has slid in, hands it to
  // `then` as a `Screen`.
  template <class Screen>
  void open(int tag, std::function<void(Screen&)> then) {
    if (!tapHome(tag)) return;
    after(kSlideMs, [this, tag, then] {
      auto screen = std::dynamic_pointer_cast<Screen>(navigation()->topViewController());
      if (!screen) return fail("the button with the tag " + std::to_string(tag) + " opened another screen");
      then(*screen);
    });
  }

  // Once the request that the last step sent is on its way: the overlay is
  // up (for a query or the form), the case is named, and the program quits.
  void quitWhileAwaiting(const std::string& what, bool withOverlay = true) {
    after(kSendMs, [what, withOverlay] {
      if (withOverlay && ProgressOverlay::visibleOverlays().empty()) return fail(what + ": no answer is awaited");
      say("awaiting " + what);
      quitBySignal();
    });
  }

  void start() {
    const std::string which = qEnvironmentVariable("VELMO_QUIT_CASE").toStdString();
    if (which.rfind("tap:", 0) == 0) {
      const int tag = std::stoi(which.substr(4));
      if (!tapHome(tag)) return;
      say("tapped " + std::to_string(tag) + ", " + std::to_string(navigation()->viewControllers().size()) + " screens");
      QCoreApplication::quit();
    } else if (which == "waybill" || which == "waybill-back" || which == "demand") {
      open<HwcxController>(3, [this, which](HwcxController& screen) {
        if (which == "demand") screen.queryType.lock()->tapSegment(1);
        screen.ydhText.lock()->setText(which == "demand" ? "XQ2611280017" : "3301880011");
        screen.yzmText.lock()->setText(screen.yzm.changeString());
        screen.searchButton.lock()->tap();
        if (which != "waybill-back") return quitWhileAwaiting(which);
        after(kSendMs, [this] {
          navigation()->popViewController(true);
          after(kSlideMs, [this] {
            if (navigation()->viewControllers().size() != 1) return fail("waybill-back: not back on the home screen");
            quitWhileAwaiting("waybill-back", false);
          });
        });
      });
    } else if (which == "delivery") {
      open<PscxController>(8, [this](PscxController& screen) {
        screen.ydhText.lock()->setText("3301880011");
        screen.yzmText.lock()->setText(screen.yzm.changeString());
        screen.searchButton.lock()->tap();
        quitWhileAwaiting("delivery");
      });
    } else if (which == "acceptance") {
      open<SlgjController>(2, [this](SlgjController& screen) {
        screen.slhText.lock()->setText("SL2612010035");
        screen.sjhText.lock()->setText("13987650123");
        screen.queryButton.lock()->tap();
        quitWhileAwaiting("acceptance");
      });
    } else if (which == "code-image" || which == "code-image-renewal") {
      open<CxhcxController>(4, [this, which](CxhcxController& screen) {
        if (which == "code-image-renewal") screen.tapHandler(nullptr);
        quitWhileAwaiting(which, false);
      });
    } else if (which == "form") {
      open<WyfhController>(1, [this](WyfhController& screen) {
        screen.nameText.lock()->setText("张先生");
        screen.sjhText.lock()->setText("13912345678");
        screen.hwText.lock()->setText("袋装化肥");
        screen.fhdText.lock()->setText("曲靖市沾益区");
        screen.shdText.lock()->setText("蒙自市");
        screen.yzmText.lock()->setText(screen.yzm.changeString());
        auto box = buttonTitled(screen.view(), "我已阅读并同意服务条款");
        auto submit = buttonTitled(screen.view(), "提交");
        if (!box || !submit) return fail("form: no terms box or no 提交");
        box->tap();
        submit->tap();
        quitWhileAwaiting("form");
      });
    } else if (which == "alert") {
      open<HwcxController>(3, [](HwcxController& screen) {
        screen.searchButton.lock()->tap();
        after(kSlideMs, [] {
          if (ui::AlertView::visibleAlerts().empty()) return fail("alert: no alert shows");
          say("alert showing");
          quitBySignal();
        });
      });
    } else {
      fail("VELMO_QUIT_CASE \"" + which + "\" is not a case");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int status = ui::applicationMain(argc, argv, [] { return std::make_shared<QuitWhileBusy>(); });
  say("ended");
  return status;
}
