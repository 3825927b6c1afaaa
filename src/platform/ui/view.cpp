/*
 * Keeps a tree of views in step with a matching tree of Qt widgets: frame, alpha, visibility and
 * order are stored in the view and passed on to its widget, directly or through a running
 * animation. Moves within the tree go through attach() and detach(), with callbacks around them
 * and a walk down the subtree when it enters or leaves a window. Layout is deferred:
 * setNeedsLayout() queues a view, and a zero-delay timer starts runLayoutPass() for the queued
 * views that are in a window. The animation context, pending completions and layout queue are
 * shared by all views.
 */
#include "platform/ui/view.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace ui {

// ---- animation -----------------------------------------------------------

namespace {
bool gAnimationsEnabled = true;
struct AnimationContext {
  double duration = 0;
};
// Points to the context on the stack of the innermost running animate() call and is null outside
// one, so setters may read it only while `changes` runs.
AnimationContext* gAnimation = nullptr;

// The completions of running animations, by number. Their timers hold only
// the number, so a completion dropped before its timer fires takes what it
// holds with it at once.
std::map<std::uint64_t, std::function<void(bool)>>& pendingCompletions() {
  static std::map<std::uint64_t, std::function<void(bool)>> completions;
  return completions;
}
std::uint64_t gLastCompletion = 0;
}  // namespace

// What a view shows while an animation moves it.
struct ViewAnimationState {
  // The animations start with DeleteWhenStopped and delete themselves when they end. QPointer then
  // turns null, which is why the destructor tests both before touching them.
  QPointer<QVariantAnimation> frame;
  QPointer<QVariantAnimation> alpha;
  ~ViewAnimationState() {
    if (frame) frame->stop(), delete frame.data();
    if (alpha) alpha->stop(), delete alpha.data();
  }
};

void View::setAnimationsEnabled(bool enabled) { gAnimationsEnabled = enabled; }
bool View::animationsEnabled() { return gAnimationsEnabled; }
bool View::isInsideAnimation() { return gAnimation != nullptr && gAnimationsEnabled; }

// Setters called by `changes` see gAnimation and start their own Qt animations; nothing here waits
// for them. The completion runs on a separate timer of the same length, so 0.25 seconds gives 250
// ms. With animations off or a duration of zero or less, both callbacks run before this returns.
void View::animate(double duration, const std::function<void()>& changes,
                   const std::function<void(bool)>& completion) {
  if (!gAnimationsEnabled || duration <= 0) {
    if (changes) changes();
    if (completion) completion(true);
    return;
  }
  AnimationContext ctx{duration};
  AnimationContext* outer = gAnimation;
  gAnimation = &ctx;
  if (changes) changes();
  // Restoring the outer context, not null, lets an animate() call nested in another's `changes`
  // end without cutting off the outer one.
  gAnimation = outer;
  if (completion) {
    std::uint64_t number = ++gLastCompletion;
    pendingCompletions().emplace(number, completion);
    QTimer::singleShot(static_cast<int>(duration * 1000), [number] {
      // The entry leaves the table before it runs, so the completion may start further animations,
      // and a number whose entry was discarded does nothing.
      auto pending = pendingCompletions().extract(number);
      if (pending) pending.mapped()(true);
    });
  }
}

void View::discardPendingAnimationCompletions() {
  // Taken out of the table first: what a completion holds may start
  // animations of its own as it goes.
  auto discarded = std::exchange(pendingCompletions(), {});
}

// ---- layout pass -----------------------------------------------------------

namespace {
std::vector<std::weak_ptr<View>>& pendingLayouts() {
  static std::vector<std::weak_ptr<View>> views;
  return views;
}
bool gLayoutScheduled = false;

// Counts the superviews above a view: 0 for a root, 1 for its direct subviews.
int depthOf(const View* v) {
  int d = 0;
  for (auto s = v->superview(); s; s = s->superview()) ++d;
  return d;
}

// The flag folds many requests into one timer. It is cleared at the start of the pass, so a
// request made during layout can schedule another.
void scheduleLayoutPass() {
  if (gLayoutScheduled) return;
  gLayoutScheduled = true;
  QTimer::singleShot(0, [] { View::runLayoutPass(); });
}
}  // namespace

// Each round sorts the queue three ways: views gone or already laid out are dropped, views in a
// window are laid out now, and those outside a window stay queued.
void View::runLayoutPass() {
  gLayoutScheduled = false;
  // Layout can make new views needing layout; a few rounds settle it.
  for (int round = 0; round < 8; ++round) {
    auto& pending = pendingLayouts();
    if (pending.empty()) return;
    std::vector<std::shared_ptr<View>> views;
    std::vector<std::weak_ptr<View>> keep;
    for (auto& w : pending) {
      auto v = w.lock();
      if (!v) continue;
      if (!v->needsLayout_) {
        v->layoutQueued_ = false;
      } else if (v->window()) {
        // Cleared before the layout runs, so that a setNeedsLayout() made during it can queue the
        // view again.
        v->layoutQueued_ = false;
        views.push_back(v);
      } else {
        keep.push_back(w);
      }
    }
    // The queue must be replaced before any layout runs, because layoutSubviews() may add to it.
    pending = std::move(keep);
    if (views.empty()) return;
    // Superviews go first: a layout often resizes subviews, which marks them again, and this order
    // lets one layout of the subview cover both requests. The sort is stable, so views of equal
    // depth keep their queue order.
    std::stable_sort(views.begin(), views.end(),
                     [](const auto& a, const auto& b) { return depthOf(a.get()) < depthOf(b.get()); });
    for (auto& v : views) v->layoutIfNeeded();
  }
}

void View::setNeedsLayout() {
  needsLayout_ = true;
  // A view still in its constructor is queued when it enters a window.
  auto self = weak_from_this().lock();
  if (!self) return;
  if (!layoutQueued_) {
    layoutQueued_ = true;
    pendingLayouts().push_back(std::static_pointer_cast<View>(self));
  }
  // Outside a window the view is queued but no pass is scheduled; notifyMovedToWindow() calls this
  // again when the view enters one.
  if (window()) scheduleLayoutPass();
}

void View::layoutIfNeeded() {
  if (!needsLayout_) return;
  // Cleared first, so a setNeedsLayout() from inside layoutSubviews() is kept for a later pass
  // instead of being wiped afterwards.
  needsLayout_ = false;
  // Holds the view in case its layout drops the last other reference. The view must therefore
  // already be owned by a shared pointer.
  auto keep = shared_from_this();
  layoutSubviews();
}

// ---- construction ----------------------------------------------------------

View::View(Rect frame) : View(new qt::ViewWidget<QWidget>(this), frame) {}

View::View(QWidget* widget, Rect frame) : widget_(widget) { init(frame); }

void View::init(Rect frame) {
  frame_ = frame;
  widget_->setAttribute(Qt::WA_NoSystemBackground);
  // The widget has no parent yet and would show as a window of its own; attach() makes it visible
  // later.
  widget_->hide();
  applyGeometry();
}

View::~View() {
  // The animation callbacks capture `this`, so they must be stopped before anything else is taken
  // apart.
  animation_.reset();
  // Qt deletes child widgets with their parent. Unparenting them first leaves each subview the
  // owner of its widget, which matters when someone else still holds that subview.
  for (auto& child : subviews_) {
    child->superview_.reset();
    if (child->widget_) {
      child->widget_->hide();
      child->widget_->setParent(nullptr);
    }
  }
  subviews_.clear();
  if (widget_) {
    // Clears the back pointer so that fromWidget() cannot return this half-destroyed view while Qt
    // deletes the widget.
    widget_->setProperty(qt::kViewProperty, QVariant());
    delete widget_;
    widget_ = nullptr;
  }
}

// Climbs from the widget through its parents until one carries a view pointer, so a plain widget
// nested inside a view's widget resolves to that view.
View* View::fromWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant v = w->property(qt::kViewProperty);
    if (v.isValid()) return static_cast<View*>(v.value<void*>());
  }
  return nullptr;
}

// ---- geometry ----------------------------------------------------------------

void View::setFrame(const Rect& frame) {
  bool resized = frame.size != frame_.size;
  Rect old = frame_;
  frame_ = frame;
  // frame_ already holds the new value here, and only the widget lags behind. A widget that is not
  // visible has nothing to show moving and jumps straight to its place.
  if (isInsideAnimation() && widget_->isVisible()) {
    if (!animation_) animation_ = std::make_unique<ViewAnimationState>();
    // An earlier frame animation must stop first, or two would move the same widget at once.
    if (animation_->frame) animation_->frame->stop(), animation_->frame->deleteLater();
    auto* anim = new QVariantAnimation();
    anim->setDuration(static_cast<int>(gAnimation->duration * 1000));
    anim->setStartValue(QRectF(old.x(), old.y(), old.width(), old.height()));
    anim->setEndValue(QRectF(frame.x(), frame.y(), frame.width(), frame.height()));
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(anim, &QVariantAnimation::valueChanged, [this](const QVariant& v) {
      QRectF r = v.toRectF();
      applyPresentedGeometry(Rect(r.x(), r.y(), r.width(), r.height()));
    });
    QObject::connect(anim, &QVariantAnimation::finished, [this] { applyGeometry(); });
    animation_->frame = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
  } else {
    if (animation_ && animation_->frame) animation_->frame->stop();
    applyGeometry();
  }
  if (resized) setNeedsLayout();
}

void View::applyGeometry() { applyPresentedGeometry(frame_); }

// A frame is in the superview's scrolled coordinates, but Qt places a widget relative to its
// parent's corner. With y 120 and a superview whose bounds origin is at y 50, the widget goes to y
// 70.
void View::applyPresentedGeometry(const Rect& f) {
  Point offset;
  if (auto s = superview_.lock()) offset = s->boundsOrigin_;
  widget_->setGeometry(qt::rect(Rect(f.x() - offset.x, f.y() - offset.y, f.width(), f.height())));
}

void View::setBoundsOrigin(Point origin) {
  if (origin == boundsOrigin_) return;
  boundsOrigin_ = origin;
  // Scrolling moves the subviews' widgets while their frames stay unchanged.
  for (auto& child : subviews_) child->applyGeometry();
}

Rect View::convertRectToView(const Rect& rect, const View* view) const {
  Point p = convertPointToView(rect.origin, view);
  return Rect(p, rect.size);
}

// Each step up adds the frame's origin and takes off the scroll offset. The point (5, 5) in a view
// at (10, 20), inside a root at (0, 100) scrolled down by 30, becomes (15, 95). The other view's
// own sum is then subtracted, so the result has meaning only when both share a root.
Point View::convertPointToView(Point p, const View* view) const {
  // Up to the root of this view's tree...
  Point abs = p;
  const View* v = this;
  for (; v; v = v->superview().get()) {
    abs.x += v->frame_.x() - v->boundsOrigin_.x;
    abs.y += v->frame_.y() - v->boundsOrigin_.y;
    if (!v->superview()) break;
  }
  // ...and down to the other view, whose root is the same (or the window).
  if (!view) return abs;
  Point target;
  for (const View* o = view; o; o = o->superview().get()) {
    target.x += o->frame_.x() - o->boundsOrigin_.x;
    target.y += o->frame_.y() - o->boundsOrigin_.y;
  }
  return {abs.x - target.x, abs.y - target.y};
}

// ---- appearance ----------------------------------------------------------------

void View::setBackgroundColor(const Color& color) {
  backgroundColor_ = color;
  widget_->update();
}

void View::setAlpha(double alpha) {
  double old = alpha_;
  alpha_ = std::clamp(alpha, 0.0, 1.0);
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget_->graphicsEffect());
  // A view that has stayed opaque needs no effect. Once made, the effect is kept and reused, even
  // when alpha returns to 1; it starts at the old value so that nothing jumps before the animation
  // begins.
  if (!effect && (alpha_ < 1 || old < 1)) {
    effect = new QGraphicsOpacityEffect(widget_);
    effect->setOpacity(old);
    widget_->setGraphicsEffect(effect);
  }
  if (!effect) return;
  if (isInsideAnimation() && widget_->isVisible()) {
    if (!animation_) animation_ = std::make_unique<ViewAnimationState>();
    if (animation_->alpha) animation_->alpha->stop(), animation_->alpha->deleteLater();
    auto* anim = new QVariantAnimation();
    anim->setDuration(static_cast<int>(gAnimation->duration * 1000));
    anim->setStartValue(old);
    anim->setEndValue(alpha_);
    // The widget owns the effect and may delete it while the animation still runs, hence the
    // guarded pointer.
    QPointer<QGraphicsOpacityEffect> e = effect;
    QObject::connect(anim, &QVariantAnimation::valueChanged, [e](const QVariant& v) {
      if (e) e->setOpacity(v.toDouble());
    });
    animation_->alpha = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
  } else {
    if (animation_ && animation_->alpha) animation_->alpha->stop();
    effect->setOpacity(alpha_);
  }
}

void View::setHidden(bool hidden) {
  hidden_ = hidden;
  // Showing a widget without a parent would open it as a separate window, so for a view outside
  // the tree only the flag changes and attach() applies it.
  if (superview_.lock() || dynamic_cast<Window*>(this)) widget_->setVisible(!hidden);
}

void View::setUserInteractionEnabled(bool enabled) {
  userInteractionEnabled_ = enabled;
  updateInteraction();
}

void View::updateInteraction() {
  // Qt applies this attribute to the widget and its children, so turning interaction off covers
  // the whole subtree.
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !userInteractionEnabled_);
}

void View::setBorderColor(const Color& color) {
  borderColor_ = color;
  widget_->update();
}

void View::setBorderWidth(double width) {
  borderWidth_ = width;
  widget_->update();
}

void View::setCornerRadius(double radius) {
  cornerRadius_ = radius;
  widget_->update();
}

void View::paintDecoration(QWidget* target, bool background) const {
  if (background) {
    if (backgroundColor_.isClear()) return;
    QPainter p(target);
    p.setRenderHint(QPainter::Antialiasing, cornerRadius_ > 0);
    if (cornerRadius_ > 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(qt::color(backgroundColor_));
      p.drawRoundedRect(QRectF(target->rect()), cornerRadius_, cornerRadius_);
    } else {
      p.fillRect(target->rect(), qt::color(backgroundColor_));
    }
    return;
  }
  // A Qt pen of width 0 still draws a thin line, so no border has to mean no drawing.
  if (borderWidth_ <= 0) return;
  QPainter p(target);
  p.setRenderHint(QPainter::Antialiasing, cornerRadius_ > 0);
  QPen pen(qt::color(borderColor_));
  pen.setWidthF(borderWidth_);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // The pen is centred on its path. Moving the path in by half the width keeps the stroke inside:
  // a width of 4 insets it by 2 and covers the outer 4 units.
  QRectF r = QRectF(target->rect()).adjusted(borderWidth_ / 2, borderWidth_ / 2, -borderWidth_ / 2, -borderWidth_ / 2);
  if (cornerRadius_ > 0) {
    p.drawRoundedRect(r, cornerRadius_, cornerRadius_);
  } else {
    p.drawRect(r);
  }
}

void View::setAccessibilityLabel(const std::string& label) { widget_->setAccessibleName(qt::str(label)); }
std::string View::accessibilityLabel() const { return qt::str(widget_->accessibleName()); }

// ---- hierarchy ---------------------------------------------------------------

Window* View::window() const {
  const View* v = this;
  while (true) {
    if (auto* w = dynamic_cast<const Window*>(v)) return const_cast<Window*>(w);
    auto s = v->superview_.lock();
    if (!s) return nullptr;
    v = s.get();
  }
}

bool View::isDescendantOf(const View* other) const {
  for (const View* v = this; v; v = v->superview().get()) {
    if (v == other) return true;
  }
  return false;
}

// Searches depth first, in subview order, and tests the view itself before its subviews.
std::shared_ptr<View> View::viewWithTag(int tag) {
  if (tag_ == tag) return std::static_pointer_cast<View>(shared_from_this());
  for (auto& child : subviews_) {
    if (auto found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubviewAt(view, subviews_.size()); }

// Null and the view itself are ignored, and an index past the end means the end.
// willMoveToSuperview() runs while the old superview is still in place, didMoveToSuperview() once
// the new one is.
void View::insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  auto keep = view;
  if (view->superview_.lock().get() == this) {
    // Moving within the same superview: only the order changes.
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    std::size_t at = static_cast<std::size_t>(it - subviews_.begin());
    subviews_.erase(it);
    // Taking the view out shifts later ones down by one. In [A, B, C], moving A to index 2 leaves
    // [B, C], lowers the index to 1 and gives [B, A, C].
    if (index > at) --index;
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<long>(index), view);
    // Raising the widgets one by one from first to last makes Qt's stacking match the order of the
    // list.
    for (auto& child : subviews_) child->widget_->raise();
    return;
  }
  bool wasInWindow = view->window() != nullptr;
  view->willMoveToSuperview(this);
  if (auto old = view->superview_.lock()) old->detach(view.get());
  attach(view, std::min(index, subviews_.size()));
  view->didMoveToSuperview();
  bool inWindow = view->window() != nullptr;
  // A move between two superviews in the same window changes nothing here, so didMoveToWindow() is
  // not called.
  if (wasInWindow != inWindow) view->notifyMovedToWindow(inWindow);
}

void View::attach(const std::shared_ptr<View>& child, std::size_t index) {
  if (weak_from_this().expired()) throw std::logic_error("a view gets subviews only once a shared pointer owns it");
  subviews_.insert(subviews_.begin() + static_cast<long>(index), child);
  child->superview_ = std::static_pointer_cast<View>(shared_from_this());
  child->widget_->setParent(widget_);
  child->applyGeometry();
  // The new widget and those after it are raised in order, which puts it below its later siblings.
  for (std::size_t i = index; i < subviews_.size(); ++i) subviews_[i]->widget_->raise();
  // setParent() hides a widget, so visibility has to be set after it.
  child->widget_->setVisible(!child->hidden_);
}

void View::detach(View* child) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [child](const auto& v) { return v.get() == child; });
  if (it == subviews_.end()) return;
  child->widget_->hide();
  child->widget_->setParent(nullptr);
  child->superview_.reset();
  // Erased last because this may release the last reference to the child; callers that use the
  // child afterwards hold their own.
  subviews_.erase(it);
}

void View::removeFromSuperview() {
  auto parent = superview_.lock();
  if (!parent) return;
  auto keep = std::static_pointer_cast<View>(shared_from_this());
  // Must be read before detach(), since afterwards the view no longer reaches a window.
  bool wasInWindow = window() != nullptr;
  willMoveToSuperview(nullptr);
  parent->detach(this);
  didMoveToSuperview();
  if (wasInWindow) notifyMovedToWindow(false);
}

void View::notifyMovedToWindow(bool inWindow) {
  // Picks up layout requested while the view was outside a window or still being constructed.
  if (inWindow && needsLayout_) setNeedsLayout();
  didMoveToWindow();
  // Walks a copy, because a callback may add or remove subviews.
  auto children = subviews_;
  for (auto& child : children) child->notifyMovedToWindow(inWindow);
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  auto keep = *it;
  subviews_.erase(it);
  subviews_.push_back(keep);
  keep->widget_->raise();
}

// ---- touches -------------------------------------------------------------------

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
  if (!recognizer) return;
  gestures_.push_back(recognizer);
}

bool View::handleTap() {
  // Copied so that a recogniser's handler may change the list; every recogniser in the copy gets
  // the tap.
  auto gestures = gestures_;
  for (auto& g : gestures) g->recognize();
  return !gestures.empty();
}

void View::setOwningController(const std::shared_ptr<ViewController>& controller) { controller_ = controller; }

// Stops at the first controller met on the way up. That controller's default handler passes the
// touch on to its view's superview, so the climb can continue above it; without controller or
// superview the touch is dropped.
void View::touchesEnded() {
  if (auto c = controller_.lock()) {
    c->touchesEnded();
    return;
  }
  if (auto s = superview_.lock()) s->touchesEnded();
}

}  // namespace ui
