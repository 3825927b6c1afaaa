/*
 * Scrolls a view by moving its bounds origin. Drags reach Motion through the DragParticipant
 * callbacks, wheel turns come from ScrollWidget through scrollByWheel(), and code calls
 * setContentOffset(). All of these lead to applyOffset(), which sets the origin, runs the subclass
 * hook, flashes the indicators and then tells the delegate. Motion keeps the drag samples, the
 * indicator bars and the one running animation, which a press or a new animated scroll stops.
 */
#include "platform/ui/scroll_view.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/ui/drag_router.h"
#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {

// Milliseconds on one clock for every drag sample.
qint64 nowMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

// Points a wheel notch scrolls.
constexpr double kWheelStep = 40;
// Kinetic motion: the content coasts this many milliseconds' worth of the
// release speed (a friction like the phone's normal deceleration).
constexpr double kCoastMs = 400;
// Speeds below this (points per millisecond) do not coast, or turn a page.
constexpr double kMinCoastSpeed = 0.05;
// A page turn needs a release of more than 0.2 points per millisecond, or 200 points a second.
constexpr double kPageFlickSpeed = 0.2;
constexpr int kSettleMs = 300;

double clampTo(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

class ScrollWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit ScrollWidget(ScrollView* v) : ViewWidget(v), scroll_(v) {}

 protected:
  void wheelEvent(QWheelEvent* e) override {
    if (!view_) return e->ignore();
    // An angle delta of 120 becomes 40 points, while a pixel delta is taken as it is. Both are
    // negated on the next line, since Qt's positive delta means a smaller offset.
    QPointF d = e->pixelDelta().isNull() ? QPointF(e->angleDelta()) / 120.0 * kWheelStep : QPointF(e->pixelDelta());
    if (scroll_->scrollByWheel({-d.x(), -d.y()})) {
      e->accept();
    } else {
      // An ignored wheel event goes on to the parent widget, so an outer scroll view can take over
      // at this one's end.
      e->ignore();
    }
  }

 private:
  ScrollView* scroll_;
};

// The thin bar that shows where the visible part lies, while scrolling.
class IndicatorWidget : public QWidget {
 public:
  explicit IndicatorWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    double r = std::min(width(), height()) / 2.0;
    p.drawRoundedRect(QRectF(rect()), r, r);
  }
};

}  // namespace

// Drags, decelerations, animated scrolls and the indicators of one view.
struct ScrollView::Motion : qt::DragParticipant {
  explicit Motion(ScrollView* v) : view(v) {}
  ~Motion() override { stopAnimation(); }

  ScrollView* view;
  bool dragging = false;
  bool stoppedMoving = false;
  Point startOffset;
  QPointF pressPoint;
  std::deque<std::pair<qint64, QPointF>> samples;
  // QPointers turn null when Qt destroys the object, as it does with the bars and the timer when
  // their parent widget goes.
  QPointer<QVariantAnimation> animation;
  QPointer<QWidget> vertical, horizontal;
  QPointer<QTimer> hideTimer;

  bool animating() const { return animation != nullptr; }

  // Clears the member and cuts the connections before stopping, so no handler runs for the old
  // animation and the content stays where it is instead of jumping to the target.
  void stopAnimation() {
    if (!animation) return;
    QVariantAnimation* a = animation;
    animation = nullptr;
    QObject::disconnect(a, nullptr, nullptr, nullptr);
    a->stop();
    delete a;
  }

  void animateTo(Point target, int ms, QEasingCurve curve) {
    stopAnimation();
    Point from = view->contentOffset();
    if (from == target) return;
    if (!View::animationsEnabled() || ms <= 0 || !view->window()) {
      view->applyOffset(target);
      return;
    }
    auto* a = new QVariantAnimation();
    a->setDuration(ms);
    a->setStartValue(QPointF(from.x, from.y));
    a->setEndValue(QPointF(target.x, target.y));
    a->setEasingCurve(curve);
    QObject::connect(a, &QVariantAnimation::valueChanged, [this](const QVariant& v) {
      QPointF p = v.toPointF();
      view->applyOffset({p.x(), p.y()});
    });
    QObject::connect(a, &QVariantAnimation::finished, [this, target] {
      // The animation is still emitting this signal, so it must not be deleted on the spot.
      if (animation) animation->deleteLater();
      animation = nullptr;
      view->applyOffset(target);
    });
    animation = a;
    a->start();
  }

  // The nearest offset inside the content, on a page when paging.
  Point settled(Point p, Point velocity, Point pageStart) const {
    Point lo = view->minimumContentOffset(), hi = view->maximumContentOffset();
    if (view->isPagingEnabled()) {
      Size page = view->bounds().size;
      auto snap = [](double offset, double start, double speed, double size) {
        if (size <= 0) return offset;
        // A flick counts from the page where the drag began, so it turns one page however far the
        // drag went. With 375-point pages and a start at 375, a fast release goes to 750 or 0; a
        // slow one at 500 rounds back to 375, and at 600 on to 750.
        double startPage = std::round(start / size);
        if (speed > kPageFlickSpeed) return (startPage + 1) * size;
        if (speed < -kPageFlickSpeed) return (startPage - 1) * size;
        return std::round(offset / size) * size;
      };
      if (view->canScrollHorizontally()) p.x = snap(p.x, pageStart.x, velocity.x, page.width);
      if (view->canScrollVertically()) p.y = snap(p.y, pageStart.y, velocity.y, page.height);
    }
    // Clamping comes last, so a flick beyond the first or last page ends at the edge of the
    // content.
    return {clampTo(p.x, lo.x, hi.x), clampTo(p.y, lo.y, hi.y)};
  }

  // DragParticipant.
  bool pressBegan(QPointF) override {
    if (!view->isScrollEnabled() || !view->isUserInteractionEnabled() || view->isHidden() || !view->window()) {
      return false;
    }
    if (!view->canScrollHorizontally() && !view->canScrollVertically()) return false;
    // Must be read before stopAnimation() clears the animation. It lets pressEndedWithoutDrag()
    // tell a press that caught moving content from a plain one.
    stoppedMoving = animating();
    stopAnimation();
    return true;
  }

  bool startsDrag(QPointF press, QPointF global) override {
    QPointF d = global - press;
    if (std::hypot(d.x(), d.y()) < qt::DragRouter::kSlop) return false;
    bool h = view->canScrollHorizontally(), v = view->canScrollVertically();
    // A view that scrolls both ways takes any direction. Otherwise the movement must lean to the
    // scrolling axis, and a tie starts a vertical drag but not a horizontal one.
    if (h && v) return true;
    if (h) return std::abs(d.x()) > std::abs(d.y());
    return v && std::abs(d.y()) >= std::abs(d.x());
  }

  void dragBegan(QPointF press, QPointF global) override {
    // The delegate may drop the last other reference to the view; this one keeps the view and its
    // Motion alive until the method ends.
    auto keep = view->shared_from_this();
    dragging = true;
    stoppedMoving = false;
    startOffset = view->contentOffset();
    pressPoint = press;
    samples.clear();
    if (auto d = view->delegate()) d->scrollViewWillBeginDragging(*view);
    dragMoved(global);
  }

  void dragMoved(QPointF global) override {
    QPointF d = global - pressPoint;
    // Worked out from the drag's start each time, not from the last move, so the halving past an
    // end does not add up and the content returns with the pointer. With a minimum of 0, a target
    // of -40 shows -20 when bouncing and 0 when not.
    Point target = startOffset;
    if (view->canScrollHorizontally()) target.x -= d.x();
    if (view->canScrollVertically()) target.y -= d.y();
    Point lo = view->minimumContentOffset(), hi = view->maximumContentOffset();
    auto band = [this](double v, double min, double max) {
      if (v < min) return view->bounces() ? min - (min - v) / 2 : min;
      if (v > max) return view->bounces() ? max + (v - max) / 2 : max;
      return v;
    };
    view->applyOffset({band(target.x, lo.x, hi.x), band(target.y, lo.y, hi.y)});
    qint64 now = nowMs();
    // Samples older than 100 ms are dropped, but two always stay. After a pause before the release
    // these two lie at nearly the same place far apart in time, so the speed comes out near 0.
    samples.emplace_back(now, global);
    while (samples.size() > 2 && now - samples.front().first > 100) samples.pop_front();
  }

  // The content's speed at the release, in points per millisecond.
  Point releaseVelocity() const {
    if (samples.size() < 2) return {};
    qint64 now = nowMs();
    const auto& last = samples.back();
    if (now - last.first > 100) return {};
    const auto& first = samples.front();
    // At least 1 ms, as two samples can fall in the same millisecond and the division needs a
    // non-zero time.
    double dt = static_cast<double>(std::max<qint64>(1, last.first - first.first));
    QPointF d = last.second - first.second;
    // The offset runs against the pointer: 50 points upwards in 100 ms give a speed of +0.5.
    return {-d.x() / dt, -d.y() / dt};
  }

  void dragEnded(QPointF global) override {
    auto keep = view->shared_from_this();
    // Adds the release point as a last sample, which releaseVelocity() relies on below.
    dragMoved(global);
    dragging = false;
    Point v = releaseVelocity();
    if (!view->canScrollHorizontally()) v.x = 0;
    if (!view->canScrollVertically()) v.y = 0;
    Point current = view->contentOffset();
    Point coast = current;
    bool kinetic = !view->isPagingEnabled() && std::hypot(v.x, v.y) >= kMinCoastSpeed;
    // A speed of 0.5 coasts 200 points, before settled() limits it to the content.
    if (kinetic) coast = {current.x + v.x * kCoastMs, current.y + v.y * kCoastMs};
    Point target = settled(coast, v, startOffset);
    // Also true without any speed when the content was pulled past an end or lies between pages.
    // Less than half a point is left as it is.
    bool willDecelerate = std::hypot(target.x - current.x, target.y - current.y) >= 0.5;
    if (auto d = view->delegate()) d->scrollViewDidEndDragging(*view, willDecelerate);
    if (!willDecelerate) return;
    if (kinetic && target == coast) {
      // Coasting to a stop inside the content: the ease-out starts at the
      // release speed.
      double speed = std::hypot(v.x, v.y);
      double distance = std::hypot(target.x - current.x, target.y - current.y);
      // A cubic ease-out starts at 3 * distance / duration, so this duration matches the release
      // speed. For 200 points at 0.5 it gives 1200 ms.
      int ms = static_cast<int>(clampTo(3 * distance / speed, kSettleMs, 2500));
      animateTo(target, ms, QEasingCurve::OutCubic);
    } else {
      // Page turns, returns from past an end and coasts cut short by an end take the fixed time.
      animateTo(target, kSettleMs, QEasingCurve::OutCubic);
    }
  }

  bool pressEndedWithoutDrag() override {
    if (!stoppedMoving) return false;
    stoppedMoving = false;
    Point current = view->contentOffset();
    // The press may have stopped the content between pages or past an end, so it is settled from
    // there with no speed.
    animateTo(settled(current, {}, current), kSettleMs, QEasingCurve::OutCubic);
    return true;
  }

  // Indicators.
  void flash() {
    QWidget* w = view->qwidget();
    if (!view->window() || !w->isVisible()) return;
    Rect b = view->bounds();
    EdgeInsets in = view->contentInset();
    Size c = view->contentSize();
    Point lo = view->minimumContentOffset(), hi = view->maximumContentOffset();
    auto place = [&](QPointer<QWidget>& bar, bool shows, double visible, double total, double offset, double min,
                     double max, bool isVertical) {
      if (!shows || total <= visible + 0.5) {
        if (bar) bar->hide();
        return;
      }
      if (!bar) bar = new IndicatorWidget(w);
      // With 600 of 2400 points visible the bar is 150 long and moves from 2 to 448, leaving 2
      // points free at each end. It never gets shorter than 20, and t is clamped so that it stays
      // put while the content bounces.
      double length = std::max(20.0, visible * visible / total);
      double t = max > min ? clampTo((offset - min) / (max - min), 0, 1) : 0;
      double pos = 2 + t * (visible - length - 4);
      QRectF r = isVertical ? QRectF(b.width() - 5, pos, 2.5, length) : QRectF(pos, b.height() - 5, length, 2.5);
      bar->setGeometry(r.toRect());
      bar->raise();
      bar->show();
    };
    place(vertical, view->showsVerticalScrollIndicator(), b.height(), c.height + in.top + in.bottom, b.y(), lo.y, hi.y,
          true);
    place(horizontal, view->showsHorizontalScrollIndicator(), b.width(), c.width + in.left + in.right, b.x(), lo.x,
          hi.x, false);
    if (!hideTimer) {
      hideTimer = new QTimer(w);
      hideTimer->setSingleShot(true);
      QObject::connect(hideTimer, &QTimer::timeout, [this] {
        if (vertical) vertical->hide();
        if (horizontal) horizontal->hide();
      });
    }
    // Each flash restarts the countdown, so the bars vanish 600 ms after the last one.
    hideTimer->start(600);
  }
};

// The widget receives the view before it is fully constructed; the widget's constructor only
// stores the pointer.
ScrollView::ScrollView(Rect frame) : View(new ScrollWidget(this), frame), motion_(std::make_unique<Motion>(this)) {
  qt::DragRouter::shared();
}

// Defined here because destroying the unique_ptr needs the complete Motion type.
ScrollView::~ScrollView() = default;

qt::DragParticipant* ScrollView::dragParticipant() { return motion_.get(); }

bool ScrollView::isDragging() const { return motion_->dragging; }
// True for any running animation outside a drag, including an animated setContentOffset().
bool ScrollView::isDecelerating() const { return motion_->animating() && !motion_->dragging; }

void ScrollView::setContentSize(Size size) {
  contentSize_ = size;
  if (window()) flashIndicators();
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
  Point offset = contentOffset();
  // The old minimum has to be read before inset_ changes. When the top inset goes from 0 to 64, an
  // offset of 0 becomes -64, while one of 200 stays.
  Point oldMin = minimumContentOffset();
  inset_ = inset;
  Point newMin = minimumContentOffset();
  // Content shown from its top (left) edge keeps showing from there.
  if (std::abs(offset.y - oldMin.y) < 0.5) offset.y = newMin.y;
  if (std::abs(offset.x - oldMin.x) < 0.5) offset.x = newMin.x;
  applyOffset(offset);
}

Point ScrollView::minimumContentOffset() const { return {-inset_.left, -inset_.top}; }

Point ScrollView::maximumContentOffset() const {
  Point lo = minimumContentOffset();
  Size b = bounds().size;
  // Content smaller than the view would give a maximum below the minimum; taking the larger leaves
  // a single resting offset.
  return {std::max(lo.x, contentSize_.width + inset_.right - b.width),
          std::max(lo.y, contentSize_.height + inset_.bottom - b.height)};
}

bool ScrollView::canScrollHorizontally() const {
  return contentSize_.width + inset_.left + inset_.right > frame().width() + 0.5;
}

bool ScrollView::canScrollVertically() const {
  return contentSize_.height + inset_.top + inset_.bottom > frame().height() + 0.5 || (bounces_ && alwaysBounceVertical_);
}

void ScrollView::setContentOffset(Point offset) { setContentOffset(offset, View::isInsideAnimation()); }

// The offset is not clamped here, so callers that need it inside the content clamp it first, as
// scrollRectToVisible() does.
void ScrollView::setContentOffset(Point offset, bool animated) {
  if (animated) {
    motion_->animateTo(offset, kSettleMs, QEasingCurve::InOutQuad);
    return;
  }
  motion_->stopAnimation();
  applyOffset(offset);
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  Rect b = bounds();
  Point target = b.origin;
  auto axis = [](double lo, double size, double rlo, double rsize) {
    // A rectangle larger than the view is aligned at its start. With 100 to 700 visible, one from
    // 680 to 740 moves the offset to 740 - 600 = 140.
    if (rlo < lo || rsize > size) return rlo;
    if (rlo + rsize > lo + size) return rlo + rsize - size;
    return lo;
  };
  target.x = axis(b.x(), b.width(), rect.x(), rect.width());
  target.y = axis(b.y(), b.height(), rect.y(), rect.height());
  Point lo = minimumContentOffset(), hi = maximumContentOffset();
  setContentOffset({clampTo(target.x, lo.x, hi.x), clampTo(target.y, lo.y, hi.y)}, animated);
}

bool ScrollView::scrollByWheel(Point delta) {
  if (!scrollEnabled_ || motion_->dragging) return false;
  bool h = canScrollHorizontally(), v = canScrollVertically();
  Point current = contentOffset();
  Point target = current;
  if (v) target.y += delta.y;
  // A view that scrolls only sideways also takes the vertical turn of the wheel.
  if (h) target.x += delta.x + (v ? 0 : delta.y);
  Point lo = minimumContentOffset(), hi = maximumContentOffset();
  if (paging_) {
    // One page per turn of the wheel.
    Size page = bounds().size;
    auto step = [](double from, double to, double size) {
      if (size <= 0 || std::abs(to - from) < 1) return from;
      // From 375 with 375-point pages a turn leads to 750 or 0, whatever its size.
      return (std::round(from / size) + (to > from ? 1 : -1)) * size;
    };
    target = {step(current.x, target.x, page.width), step(current.y, target.y, page.height)};
  }
  target = {clampTo(target.x, lo.x, hi.x), clampTo(target.y, lo.y, hi.y)};
  // Reports false at an end, which makes ScrollWidget pass the event on.
  if (std::abs(target.x - current.x) < 0.5 && std::abs(target.y - current.y) < 0.5) return false;
  setContentOffset(target, paging_);
  return true;
}

void ScrollView::applyOffset(Point offset) {
  // An unchanged offset triggers no hook, indicator or delegate call.
  if (offset == contentOffset()) return;
  // Keeps the view alive while the hook and the delegate run. Unlike shared_from_this(), this
  // gives null instead of throwing when no shared_ptr owns the view.
  auto keep = weak_from_this().lock();
  setBoundsOrigin(offset);
  contentOffsetDidChange();
  flashIndicators();
  if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::flashIndicators() { motion_->flash(); }

}  // namespace ui
