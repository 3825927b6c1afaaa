#pragma once
// Platform-internal: decides, for each mouse press, whether it becomes a tap
// on the widget under it or a drag of a scroll view or a side menu. Touches
// arrive here too, as the mouse events Qt makes from them.
//
// The press goes to the widget under it as usual. The views that could drag
// follow it (side-menu edges first, then the scroll views around the widget,
// innermost first); the first one whose drag the movement starts takes it:
// the widget gets a release far outside itself (so a button is not clicked
// and a cell is not tapped) and every later move and the release go to that
// view alone. A press and release without such movement is a tap.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/object.h"

namespace ui::qt {

class DragParticipant {
 public:
  virtual ~DragParticipant() = default;
  // A press at `global` (global coordinates) on a widget inside the
  // participant's area: whether to follow it.
  virtual bool pressBegan(QPointF global) = 0;
  // Whether moving from the press to `global` starts this participant's drag.
  virtual bool startsDrag(QPointF pressGlobal, QPointF global) = 0;
  virtual void dragBegan(QPointF pressGlobal, QPointF global) = 0;
  virtual void dragMoved(QPointF global) = 0;
  virtual void dragEnded(QPointF global) = 0;
  // The press ended without a drag; true when it must not count as a tap
  // (it stopped a scroll view that was still moving).
  virtual bool pressEndedWithoutDrag() { return false; }
};

class DragRouter : public QObject {
 public:
  // The one router, watching the application's mouse events from the first
  // call on.
  static DragRouter& shared();

  // Participants that see every press before the scroll views do; `owner`
  // keeps the participant alive while a drag is under way.
  void addEdgeParticipant(DragParticipant* participant, const std::weak_ptr<Object>& owner);
  void removeEdgeParticipant(DragParticipant* participant);

  // A press counts as a drag once it moves this far (points).
  static constexpr double kSlop = 6;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Follower {
    DragParticipant* participant;
    std::weak_ptr<Object> owner;
  };
  DragRouter();
  void collectFollowers(QWidget* receiver, QPointF global);
  void cancelPress();
  void reset();
  bool alive(const Follower& f) const;

  std::vector<Follower> edges_;
  std::vector<Follower> following_;
  QPointer<QWidget> receiver_;
  QPointF pressGlobal_;
  int claimed_ = -1;
  bool pressed_ = false;
  bool sending_ = false;
};

}  // namespace ui::qt
