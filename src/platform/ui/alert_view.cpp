/*
 * Shows an alert as an overlay of views: a dimmed backdrop holding a panel with title, message and
 * a row of buttons. Showing builds the overlay and records the alert in a shared list; changing
 * the title or message while it is up builds the overlay anew. A tap takes the alert down and then
 * tells the delegate. The list holds alerts weakly, so something else must own an alert while it
 * is shown.
 */
#include "platform/ui/alert_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

namespace ui {

namespace {
std::vector<std::weak_ptr<AlertView>>& visible() {
  static std::vector<std::weak_ptr<AlertView>> v;
  return v;
}

constexpr const char* kDialogProperty = "ui_dialog";

// Screen readers see the alert's panel as a dialog.
QAccessibleInterface* dialogFactory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  // A null result lets Qt go on to its other factories, so widgets without the property keep their
  // usual interface.
  if (w && w->property(kDialogProperty).toBool()) return new QAccessibleWidget(w, QAccessible::Dialog);
  return nullptr;
}

void installDialogAccessibility() {
  static bool done = false;
  if (done) return;
  done = true;
  QAccessible::installFactory(dialogFactory);
}

const double kPanelWidth = 270;
}  // namespace

AlertView::AlertView() = default;

// An alert released while still up takes its overlay with it; the buttons left behind could no
// longer reach it.
AlertView::~AlertView() {
  if (overlay_) overlay_->removeFromSuperview();
}

void AlertView::setTitle(const std::string& title) {
  title_ = title;
  if (isVisible()) build();
}

void AlertView::setMessage(const std::string& message) {
  message_ = message;
  if (isVisible()) build();
}

// Returns the index a tap on this button will report, starting at 0. Nothing is rebuilt here, so a
// button added while the alert is up appears only at the next build.
int AlertView::addButtonWithTitle(const std::string& title) {
  buttons_.push_back(title);
  return static_cast<int>(buttons_.size()) - 1;
}

std::string AlertView::buttonTitleAtIndex(int index) const {
  return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<std::size_t>(index)] : std::string();
}

bool AlertView::isVisible() const { return overlay_ && overlay_->superview(); }

void AlertView::show() {
  ++shows_;
  build();
  auto self = std::static_pointer_cast<AlertView>(shared_from_this());
  auto& list = visible();
  // Showing an alert again moves it to the end of the list instead of listing it twice.
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& w) { return w.expired() || w.lock() == self; }),
             list.end());
  list.push_back(self);
}

void AlertView::build() {
  installDialogAccessibility();
  Window* window = Window::keyWindow();
  Rect screen = window ? window->bounds() : Screen::main().bounds();
  // A rebuild makes a whole new overlay, so the old one has to come off first or both would be
  // stacked.
  if (overlay_) overlay_->removeFromSuperview();
  // The dimmed backdrop takes every touch while the alert is up.
  overlay_ = std::make_shared<View>(screen);
  overlay_->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));

  auto titleLabel = std::make_shared<Label>(Rect(16, 18, kPanelWidth - 32, 22));
  titleLabel->setText(title_);
  titleLabel->setFont(Font::boldSystemFont(17));
  titleLabel->setTextAlignment(TextAlignment::Center);
  auto messageLabel = std::make_shared<Label>(Rect(16, 44, kPanelWidth - 32, 40));
  messageLabel->setText(message_);
  messageLabel->setFont(Font::systemFont(14));
  messageLabel->setTextAlignment(TextAlignment::Center);
  messageLabel->setNumberOfLines(0);

  double buttonsTop = 96;
  double panelHeight = buttonsTop + 44;
  auto panel = std::make_shared<View>(
      Rect((screen.width() - kPanelWidth) / 2, (screen.height() - panelHeight) / 2, kPanelWidth, panelHeight));
  panel->setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 1));
  panel->setCornerRadius(12);
  panel->qwidget()->setProperty(kDialogProperty, true);
  panel->qwidget()->setAccessibleName(qt::str(title_));
  panel->qwidget()->setAccessibleDescription(qt::str(message_));
  panel->addSubview(titleLabel);
  panel->addSubview(messageLabel);

  auto line = std::make_shared<View>(Rect(0, buttonsTop - 0.5, kPanelWidth, 0.5));
  line->setBackgroundColor(Color::rgba(0, 0, 0, 0.2));
  panel->addSubview(line);
  int n = numberOfButtons();
  // The alert owns the overlay and, through it, the buttons. A strong pointer in their actions
  // would close a cycle and keep the alert alive.
  std::weak_ptr<AlertView> weak = std::static_pointer_cast<AlertView>(shared_from_this());
  for (int i = 0; i < n; ++i) {
    // Buttons share the width equally: two get 135 each, starting at 0 and 135. Without buttons
    // the loop is skipped, so n is not zero here.
    double w = kPanelWidth / n;
    auto b = std::make_shared<Button>(Rect(w * i, buttonsTop, w, 44));
    b->setTitle(buttons_[static_cast<std::size_t>(i)]);
    b->setTitleColor(Color::rgba(0, 0.478, 1, 1));
    b->setTitleFont(i == cancelIndex_ ? Font::systemFont(17) : Font::boldSystemFont(17));
    b->addAction(ControlEvent::TouchUpInside, [weak, i](Sender) {
      if (auto a = weak.lock()) a->tapButton(i);
    });
    panel->addSubview(b);
    if (i > 0) {
      auto sep = std::make_shared<View>(Rect(w * i, buttonsTop, 0.5, 44));
      sep->setBackgroundColor(Color::rgba(0, 0, 0, 0.2));
      panel->addSubview(sep);
    }
  }
  overlay_->addSubview(panel);
  // Without a key window the overlay stays unattached, and the alert does not count as visible.
  if (window) window->addOverlay(overlay_);
}

void AlertView::tapButton(int index) {
  // Keeps the alert alive to the end of this call, even if the delegate drops its last other
  // owner.
  auto keep = shared_from_this();
  // Dismissing first means that visibleAlerts() no longer lists this alert when the delegate is
  // called.
  dismiss();
  if (auto d = delegate_.lock()) d->alertViewClickedButtonAtIndex(*this, index);
}

void AlertView::dismiss() {
  if (overlay_) overlay_->removeFromSuperview();
  auto& list = visible();
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& w) { return w.expired() || w.lock().get() == this; }),
             list.end());
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() {
  std::vector<std::shared_ptr<AlertView>> out;
  for (auto& w : visible()) {
    if (auto a = w.lock()) {
      if (a->isVisible()) out.push_back(a);
    }
  }
  return out;
}

}  // namespace ui
