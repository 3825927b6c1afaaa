#include "platform/ui/window.h"

#include <QCloseEvent>
#include <QTime>
#include <QWidget>

#include "platform/ui/label.h"
#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {
Window* gKeyWindow = nullptr;

class WindowWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit WindowWidget(Window* w) : ViewWidget(w), window_(w) {}

 protected:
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
  // The phone's status bar: a thin strip with the time.
  auto bar = std::make_shared<View>(Rect(0, 0, frame.width(), 20));
  bar->setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 1));
  auto clock = std::make_shared<Label>(Rect(0, 0, frame.width(), 20));
  clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")).toStdString());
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
