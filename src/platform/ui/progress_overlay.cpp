/*
 * Builds a loading overlay whose centred box holds a spinner and a label, and tracks the overlays
 * on show in one list of weak references. show() creates, builds and registers an overlay; hide()
 * unregisters it and takes it out of its superview, at once or after a fade. The spinner's timer
 * runs only between its widget's show and hide events.
 */
#include "platform/ui/progress_overlay.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "platform/ui/label.h"
#include "platform/ui/qt_bridge.h"

namespace {

// Weak entries, so the list keeps no overlay alive. An overlay destroyed without hide() leaves an
// expired entry, which visibleOverlays() skips and the next effective hide() removes.
std::vector<std::weak_ptr<ProgressOverlay>>& shownOverlays() {
  static std::vector<std::weak_ptr<ProgressOverlay>> list;
  return list;
}

// A turning ring of twelve strokes.
class SpinnerWidget : public ui::qt::ViewWidget<QWidget> {
 public:
  explicit SpinnerWidget(ui::View* v) : ViewWidget(v) {
    timer_.setInterval(80);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      step_ = (step_ + 1) % 12;
      update();
    });
  }

 protected:
  void showEvent(QShowEvent*) override { timer_.start(); }
  void hideEvent(QHideEvent*) override { timer_.stop(); }
  void paintContent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    double r = std::min(width(), height()) / 2.0;
    for (int i = 0; i < 12; ++i) {
      QColor c(Qt::white);
      // Alpha rises with the distance from step_: at step 0, stroke 0 has 0.25 and stroke 11 about
      // 0.94. Adding 12 keeps the remainder from going negative when step_ is larger than i.
      c.setAlphaF(0.25f + 0.75f * static_cast<float>((i + 12 - step_) % 12) / 12.0f);
      p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, -r * 0.45), QPointF(0, -r * 0.9));
      p.rotate(30);
    }
  }

 private:
  QTimer timer_;
  int step_ = 0;
};

class Spinner : public ui::View {
 public:
  explicit Spinner(ui::Rect frame) : View(new SpinnerWidget(this), frame) { setUserInteractionEnabled(false); }
};

}  // namespace

ProgressOverlay::ProgressOverlay(ui::Rect frame) : View(frame) {}

std::shared_ptr<ProgressOverlay> ProgressOverlay::show(const ui::ViewPtr& view, bool animated) {
  // Without a view the overlay gets an empty frame and joins no superview, but it still counts as
  // shown and is listed.
  auto overlay = std::make_shared<ProgressOverlay>(view ? view->bounds() : ui::Rect());
  overlay->build();
  overlay->shown_ = true;
  if (view) {
    view->addSubview(overlay);
    if (animated) {
      overlay->setAlpha(0);
      ui::View::animate(0.2, [&] { overlay->setAlpha(1); });
    }
  }
  shownOverlays().push_back(overlay);
  return overlay;
}

void ProgressOverlay::build() {
  if (box_) return;
  setAccessibilityLabel("加载中");
  box_ = std::make_shared<ui::View>(ui::Rect(0, 0, 120, 110));
  box_->setBackgroundColor(ui::Color::rgba(0, 0, 0, 0.8));
  box_->setCornerRadius(10);
  box_->setUserInteractionEnabled(false);
  spinner_ = std::make_shared<Spinner>(ui::Rect(40, 18, 40, 40));
  auto label = std::make_shared<ui::Label>(ui::Rect(8, 68, 104, 28));
  label->setTextColor(ui::Color::white());
  label->setFont(ui::Font::boldSystemFont(15));
  label->setTextAlignment(ui::TextAlignment::Center);
  label_ = label;
  box_->addSubview(spinner_);
  box_->addSubview(label_);
  addSubview(box_);
  layoutSubviews();
}

void ProgressOverlay::layoutSubviews() {
  if (!box_) return;
  ui::Rect b = bounds();
  // In bounds of 375 x 667 the box starts at (127.5, 278.5).
  box_->setFrame(ui::Rect((b.width() - 120) / 2, (b.height() - 110) / 2, 120, 110));
}

void ProgressOverlay::setIndeterminate() {
  if (spinner_) spinner_->setHidden(false);
}

void ProgressOverlay::setText(const std::string& text) {
  text_ = text;
  // The cast holds because build() stores a Label here. label_ is null before build(), which
  // show() runs.
  std::static_pointer_cast<ui::Label>(label_)->setText(text);
  setAccessibilityLabel(text);
}

void ProgressOverlay::setDimmed(bool dimmed) {
  dimmed_ = dimmed;
  setBackgroundColor(dimmed ? ui::Color::rgba(0, 0, 0, 0.3) : ui::Color::clear());
}

void ProgressOverlay::hide(bool animated) {
  // A second call, even during the fade, does nothing.
  if (!shown_) return;
  shown_ = false;
  auto& list = shownOverlays();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](auto& w) { return w.expired() || w.lock().get() == this; }),
             list.end());
  // Removal from the superview may drop the last other reference, so self keeps the overlay alive;
  // the completion handler's copy does so until the fade ends.
  auto self = std::static_pointer_cast<ProgressOverlay>(shared_from_this());
  if (animated && ui::View::animationsEnabled()) {
    ui::View::animate(0.2, [&] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
  } else {
    removeFromSuperview();
  }
}

std::vector<std::shared_ptr<ProgressOverlay>> ProgressOverlay::visibleOverlays() {
  std::vector<std::shared_ptr<ProgressOverlay>> out;
  for (auto& w : shownOverlays()) {
    if (auto o = w.lock()) out.push_back(o);
  }
  return out;
}
