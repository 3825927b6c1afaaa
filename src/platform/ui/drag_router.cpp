/*
 * Filters the application's mouse events and turns a left press into either a tap or a drag owned
 * by one participant. The press collects followers, moves ask them in order until one claims the
 * drag, and the release ends the drag or lets the tap through. claimed_ is an index into
 * following_, -1 while nobody has the drag, so that list must keep its order and length until
 * reset. Participants are raw pointers, so each call to one is made while its owner is locked.
 */
#include "platform/ui/drag_router.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "platform/ui/scroll_view.h"

namespace ui::qt {

DragRouter& DragRouter::shared() {
  // Created on first use and not deleted. The constructor installs the filter just once, so the
  // application object has to exist before the first call.
  static DragRouter* router = new DragRouter();
  return *router;
}

DragRouter::DragRouter() {
  if (auto* app = QCoreApplication::instance()) {
    app->installEventFilter(this);
    // The router outlives no application: it goes with the one it watches.
    QObject::connect(app, &QObject::destroyed, [this] { reset(); });
  }
}

void DragRouter::addEdgeParticipant(DragParticipant* participant, const std::weak_ptr<Object>& owner) {
  edges_.push_back({participant, owner});
}

void DragRouter::removeEdgeParticipant(DragParticipant* participant) {
  auto gone = [participant](const Follower& f) { return f.participant == participant; };
  edges_.erase(std::remove_if(edges_.begin(), edges_.end(), gone), edges_.end());
  // Followers of the current press are disabled by dropping their owner instead of being erased,
  // since erasing would shift the entries claimed_ points into.
  for (std::size_t i = 0; i < following_.size(); ++i) {
    if (following_[i].participant == participant) following_[i].owner.reset();
  }
}

bool DragRouter::alive(const Follower& f) const { return !f.owner.expired(); }

void DragRouter::collectFollowers(QWidget* receiver, QPointF global) {
  following_.clear();
  // Goes through a copy, so a pressBegan that adds or removes an edge participant cannot upset the
  // loop.
  for (const auto& e : std::vector<Follower>(edges_)) {
    auto keep = e.owner.lock();
    if (keep && e.participant->pressBegan(global)) following_.push_back(e);
  }
  for (View* v = View::fromWidget(receiver); v; v = v->superview().get()) {
    if (auto* scroll = dynamic_cast<ScrollView*>(v)) {
      auto* p = scroll->dragParticipant();
      if (p->pressBegan(global)) following_.push_back({p, scroll->weak_from_this()});
    }
  }
}

void DragRouter::cancelPress() {
  if (!receiver_) return;
  // A release far outside the widget: buttons are not clicked, views not tapped.
  QPointF far(-100000, -100000);
  QMouseEvent release(QEvent::MouseButtonRelease, far, far, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // The filter sees this release too; the flag makes it pass straight to the widget instead of
  // being taken for the end of the press.
  sending_ = true;
  QApplication::sendEvent(receiver_, &release);
  sending_ = false;
}

void DragRouter::reset() {
  following_.clear();
  receiver_.clear();
  claimed_ = -1;
  pressed_ = false;
}

bool DragRouter::eventFilter(QObject* watched, QEvent* event) {
  if (sending_) return false;
  QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  auto* me = static_cast<QMouseEvent*>(event);
  QPointF global = me->globalPosition();

  if (type == QEvent::MouseButtonPress) {
    // Qt offers a press that a widget ignores to its parents, and each offer comes through here.
    // pressed_ keeps the first, innermost widget as the receiver.
    if (me->button() != Qt::LeftButton || pressed_) return false;
    collectFollowers(widget, global);
    if (following_.empty()) return false;
    pressed_ = true;
    receiver_ = widget;
    pressGlobal_ = global;
    claimed_ = -1;
    return false;
  }
  if (!pressed_) return false;

  if (type == QEvent::MouseMove) {
    if (!(me->buttons() & Qt::LeftButton)) return false;
    if (claimed_ >= 0) {
      auto& f = following_[static_cast<std::size_t>(claimed_)];
      if (auto keep = f.owner.lock()) f.participant->dragMoved(global);
      // Swallowed even when the owner is gone, because the widget has already had its release.
      return true;
    }
    for (std::size_t i = 0; i < following_.size(); ++i) {
      auto& f = following_[i];
      auto keep = f.owner.lock();
      if (!keep || !f.participant->startsDrag(pressGlobal_, global)) continue;
      claimed_ = static_cast<int>(i);
      // The widget is released before the drag begins, so it no longer holds the press when the
      // content starts to move.
      cancelPress();
      f.participant->dragBegan(pressGlobal_, global);
      return true;
    }
    return false;
  }

  // The release.
  if (me->button() != Qt::LeftButton) return false;
  if (claimed_ >= 0) {
    // Copied because reset empties following_. Resetting first means dragEnded runs with the
    // router ready for a new press.
    auto f = following_[static_cast<std::size_t>(claimed_)];
    reset();
    if (auto keep = f.owner.lock()) f.participant->dragEnded(global);
    return true;
  }
  bool swallow = false;
  auto followers = following_;
  // Each living follower is told, without stopping at the first true, since each one saw the press
  // begin.
  for (auto& f : followers) {
    auto keep = f.owner.lock();
    if (keep && f.participant->pressEndedWithoutDrag()) swallow = true;
  }
  // Has to come before reset, which clears the receiver. The real release is then withheld, so the
  // widget sees only the far one.
  if (swallow) cancelPress();
  reset();
  return swallow;
}

}  // namespace ui::qt
