#include "platform/ui/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <QTime>
#include <QWidget>

#include "platform/ui/label.h"
#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {
Window* gKeyWindow = nullptr;

// Milliseconds since this process started (for the start-up benchmark).
double msSinceProcessStart() {
  // The benchmark passes the launch time (ns since the epoch) in the
  // environment, so the time counts from just before the process began.
  const char* t0 = std::getenv("VELMO_BENCH_T0");
  if (!t0) return -1;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  double nowNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  return (nowNs - std::atof(t0)) / 1e6;
}

// Shows the time on the status bar's clock and sets `tick` to go off just
// after the next minute begins, to do so again.
void showTimeUntilTheNextMinute(Label* clock, QTimer* tick) {
  const QTime now = QTime::currentTime();
  clock->setText(now.toString(QStringLiteral("HH:mm")).toStdString());
  constexpr int kMinute = 60 * 1000;
  tick->start(kMinute - now.msecsSinceStartOfDay() % kMinute + 20);
}

class WindowWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit WindowWidget(Window* w) : ViewWidget(w), window_(w) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    ViewWidget::paintEvent(e);
    // The start-up benchmark asks for the time of the first frame, then ends.
    static bool first = true;
    if (first && qEnvironmentVariableIsSet("VELMO_BENCH_FIRST_FRAME")) {
      first = false;
      std::fprintf(stdout, "first frame %.1f ms\n", msSinceProcessStart());
      std::fflush(stdout);
      QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    }
  }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    if (view_) window_->closed();
  }

 private:
  Window* window_;
};
}  // namespace

Window::Window(Rect frame) : View(new WindowWidget(this), frame) {
  QWidget* w = qwidget();
  w->setWindowTitle(QStringLiteral("VelmoKarvo"));
  w->setFixedSize(qt::rect(frame).size());
  setBackgroundColor(Color::white());
}

void Window::buildStatusBar() {
  if (statusBar_) return;
  Rect frame = this->frame();
  // The phone's status bar: a thin strip with the time, kept current.
  auto bar = std::make_shared<View>(Rect(0, 0, frame.width(), 20));
  bar->setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 1));
  auto clock = std::make_shared<Label>(Rect(0, 0, frame.width(), 20));
  auto* tick = new QTimer(clock->qwidget());
  tick->setObjectName(QStringLiteral("statusBarClock"));
  tick->setSingleShot(true);
  tick->setTimerType(Qt::PreciseTimer);  // on the minute, not up to 5% later
  Label* shown = clock.get();
  QObject::connect(tick, &QTimer::timeout, [shown, tick] { showTimeUntilTheNextMinute(shown, tick); });
  showTimeUntilTheNextMinute(shown, tick);
  clock->setFont(Font::boldSystemFont(12));
  clock->setTextAlignment(TextAlignment::Center);
  bar->addSubview(clock);
  bar->setUserInteractionEnabled(false);
  statusBar_ = bar;
  addSubview(bar);
}

Window::~Window() {
  if (gKeyWindow == this) gKeyWindow = nullptr;
}

void Window::setRootViewController(const ViewControllerPtr& controller) {
  if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
  root_ = controller;
  if (!root_) return;
  auto v = root_->view();
  v->setFrame(bounds());
  insertSubviewAt(v, 0);
  raiseStatusBar();
  if (qwidget()->isVisible()) {
    root_->viewWillAppear(false);
    root_->viewDidAppear(false);
  }
}

void Window::makeKeyAndVisible() {
  gKeyWindow = this;
  raiseStatusBar();
  bool wasVisible = qwidget()->isVisible();
  if (!wasVisible && root_) root_->viewWillAppear(false);
  setHidden(false);
  qwidget()->show();
  runLayoutPass();
  if (!wasVisible && root_) root_->viewDidAppear(false);
}

Window* Window::keyWindow() { return gKeyWindow; }

void Window::addOverlay(const std::shared_ptr<View>& view) {
  addSubview(view);
  raiseStatusBar();
}

void Window::raiseStatusBar() {
  buildStatusBar();
  bringSubviewToFront(statusBar_);
}

}  // namespace ui
