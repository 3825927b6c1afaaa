/*
 * Shows one button per title in a row and keeps a single index as the selection. A click on a
 * button goes to tapSegment, which stores the index through setSelectedSegmentIndex and sends
 * ValueChanged only if the index differs from the old one; setting the selection from code sends
 * nothing. The buttons read tint and selection from the control each time they paint, so a change
 * of either must also ask them to repaint. Setting the frame deletes the buttons and makes new
 * ones from the titles and the stored index.
 */
#include "platform/ui/segmented_control.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {
class SegmentWidget : public QAbstractButton {
 public:
  SegmentWidget(SegmentedControl* c, int index, QWidget* parent) : QAbstractButton(parent), control_(c), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    // Qt has already toggled the checked flag when clicked arrives, so a tap on the selected
    // segment unchecks its button. tapSegment sets the flags again even when the selection stays
    // the same, which puts this right.
    QObject::connect(this, &QAbstractButton::clicked, [this] { control_->tapSegment(index_); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor tint = qt::color(control_->tintColor());
    bool on = control_->selectedSegmentIndex() == index_;
    // Half a unit in on each side, so the one-unit outline falls wholly inside the widget and is
    // not clipped.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(tint, 1));
    p.setBrush(on ? tint : QColor(Qt::white));
    p.drawRect(r);
    p.setPen(on ? QColor(Qt::white) : tint);
    p.setFont(qt::font(Font::systemFont(13)));
    p.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  SegmentedControl* control_;
  int index_;
};
}  // namespace

SegmentedControl::SegmentedControl(const std::vector<std::string>& segments, Rect frame)
    : Control(new qt::ViewWidget<QWidget>(this), frame), titles_(segments) {
  if (!titles_.empty()) selected_ = 0;
  rebuild();
}

SegmentedControl::~SegmentedControl() = default;

std::string SegmentedControl::titleForSegment(int index) const {
  return index >= 0 && index < numberOfSegments() ? titles_[static_cast<std::size_t>(index)] : std::string();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  // An index out of range clears the selection: with three segments, 3 becomes -1.
  selected_ = index >= 0 && index < numberOfSegments() ? index : -1;
  for (std::size_t i = 0; i < segmentWidgets_.size(); ++i) {
    auto* b = static_cast<QAbstractButton*>(segmentWidgets_[i]);
    b->setChecked(static_cast<int>(i) == selected_);
    b->update();
  }
}

void SegmentedControl::setTintColor(const Color& color) {
  tint_ = color;
  for (auto* w : segmentWidgets_) w->update();
}

void SegmentedControl::tapSegment(int index) {
  if (index < 0 || index >= numberOfSegments()) return;
  bool changed = index != selected_;
  setSelectedSegmentIndex(index);
  if (changed) sendActions(ControlEvent::ValueChanged);
}

void SegmentedControl::setFrame(const Rect& frame) {
  Control::setFrame(frame);
  rebuild();
}

void SegmentedControl::rebuild() {
  for (auto* w : segmentWidgets_) delete w;
  segmentWidgets_.clear();
  int n = numberOfSegments();
  if (n == 0) return;
  QRect r = qwidget()->rect();
  for (int i = 0; i < n; ++i) {
    auto* w = new SegmentWidget(this, i, qwidget());
    w->setText(qt::str(titles_[static_cast<std::size_t>(i)]));
    // Both edges come from the same formula, so neighbours meet without gaps and the last one ends
    // at the full width: 100 over three segments gives edges 0, 33, 66, 100.
    int x0 = r.width() * i / n, x1 = r.width() * (i + 1) / n;
    w->setGeometry(x0, 0, x1 - x0, r.height());
    w->setChecked(i == selected_);
    w->show();
    segmentWidgets_.push_back(w);
  }
}

}  // namespace ui
