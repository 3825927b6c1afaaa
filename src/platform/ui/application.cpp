/*
 * Runs the program from command line to exit: settings are loaded first, then the QApplication,
 * the delegate, the window and its first screen are made, and the event loop runs until something
 * quits it. Window state changes and Qt's application state reach the delegate through one filter
 * object, whose two flags keep the calls paired. SIGINT and SIGTERM travel through a socket pair
 * into the event loop, so they end the program by the same path as closing the window.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWindowStateChangeEvent>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/console.h"
#include "platform/base/settings.h"
#include "platform/ui/application_end.h"
#include "platform/ui/bundle.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/screen.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/web_engine_loader.h"

namespace ui {

namespace {
std::shared_ptr<ApplicationDelegate> gDelegate;
// The handler writes to end 1 and the event loop reads end 0; global because a signal handler can
// capture nothing.
int gSignalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed but write() is, so it just wakes the
// event loop with one byte.
void onSignal(int) {
  char c = 1;
  ssize_t ignored = ::write(gSignalPipe[1], &c, 1);
  (void)ignored;
}

// Turns the window's minimise and restore into the delegate's calls.
class LifeCycleFilter : public QObject {
 public:
  explicit LifeCycleFilter(ApplicationDelegate* d) : delegate_(d) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      auto* w = qobject_cast<QWidget*>(watched);
      bool minimised = w && (w->windowState() & Qt::WindowMinimized);
      if (minimised && !background_) {
        background_ = true;
        // Resigning comes before entering the background; if stateChanged already reported the
        // lost focus, active_ is false and the call is not repeated.
        if (active_) delegate_->applicationWillResignActive(), active_ = false;
        delegate_->applicationDidEnterBackground();
      } else if (!minimised && background_) {
        background_ = false;
        delegate_->applicationWillEnterForeground();
      }
    }
    // The filter just observes: false lets the window handle the event as usual.
    return false;
  }
  void stateChanged(Qt::ApplicationState state) {
    // While background_ is set an activation is not reported, so the delegate never becomes active
    // in the background.
    if (state == Qt::ApplicationActive && !active_ && !background_) {
      active_ = true;
      delegate_->applicationDidBecomeActive();
    } else if (state != Qt::ApplicationActive && active_) {
      active_ = false;
      delegate_->applicationWillResignActive();
    }
  }

 private:
  ApplicationDelegate* delegate_;
  bool active_ = false;
  bool background_ = false;
};
}  // namespace

int applicationMain(int argc, char** argv, const std::function<std::shared_ptr<ApplicationDelegate>()>& makeDelegate) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto loaded = base::Settings::load(args);
  if (!loaded.ok) {
    std::fprintf(stderr, "velmokarvo: %s\nvelmokarvo --help lists the settings.\n", loaded.error.c_str());
    return 2;
  }
  if (loaded.request == base::Settings::Request::Help) {
    std::fputs(base::Settings::usage("velmokarvo").c_str(), stdout);
    return 0;
  }
  if (loaded.request == base::Settings::Request::Version) {
    std::fputs("velmokarvo " VELMO_VERSION "\n", stdout);
    return 0;
  }
  const auto& settings = base::Settings::shared();
  double scale = settings.scaleFactor();
  // Must happen before the QApplication is constructed, since Qt reads the variable then. A value
  // already in the environment wins over the setting.
  if (scale > 0 && scale != 1 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  }
  // The font configuration loads on another thread while the application
  // connects to the display.
  qt::warmUpFonts();
  WebEngineLoader::prepareApplication();
  auto app = std::make_unique<QApplication>(argc, argv);
  app->setApplicationName(QStringLiteral("VelmoKarvo"));
  app->setFont(qt::font(Font::systemFont(17)));
  View::setAnimationsEnabled(settings.animationsEnabled());

  gDelegate = makeDelegate();
  auto window = std::make_shared<Window>(Screen::main().bounds());
  gDelegate->window = window;
  try {
    auto board = Storyboard::named(Bundle::main().mainStoryboardName());
    window->setRootViewController(board->instantiateInitialViewController());
  } catch (const LoadError& e) {
    base::console(std::string("cannot start: ") + e.what());
    return 1;
  }
  gDelegate->didFinishLaunchingWithOptions({});

  bool terminated = false;
  // Reached from aboutToQuit and again after exec() returns; the flag lets the first call through,
  // so the delegate hears of the end once.
  auto terminate = [&] {
    if (terminated) return;
    terminated = true;
    gDelegate->applicationWillTerminate();
  };
  QObject::connect(app.get(), &QCoreApplication::aboutToQuit, terminate);
  window->setCloseHandler([] { QCoreApplication::quit(); });

  // Without the socket pair no handlers are installed, and both signals keep their previous
  // behaviour.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) == 0) {
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, app.get());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
      char c;
      ssize_t ignored = ::read(gSignalPipe[0], &c, 1);
      (void)ignored;
      QCoreApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are resumed where possible instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
  }

  // Lives on this stack frame and holds a raw delegate pointer, so it is disconnected and removed
  // below before the delegate is released.
  LifeCycleFilter lifeCycle(gDelegate.get());
  window->qwidget()->installEventFilter(&lifeCycle);
  const auto stateChanges = QObject::connect(app.get(), &QGuiApplication::applicationStateChanged,
                                            [&lifeCycle](Qt::ApplicationState s) { lifeCycle.stateChanged(s); });

  window->makeKeyAndVisible();
  app->exec();
  terminate();
  // From here on the delegate hears of nothing more: no life-cycle call, and
  // (the session ending first) no answer to a request.
  QObject::disconnect(stateChanges);
  window->qwidget()->removeEventFilter(&lifeCycle);
  gDelegate->window.reset();
  gDelegate.reset();
  endApplication(std::move(app), std::move(window));
  return 0;
}

}  // namespace ui
