/*
 * Keeps a list of actions per event and runs them in the order they were added; an event without
 * actions does nothing.
 */
#include "platform/ui/control.h"

#include <QWidget>

namespace ui {

void Control::addAction(ControlEvent event, Action action) { actions_[event].push_back(std::move(action)); }

bool Control::hasActions(ControlEvent event) const {
  auto it = actions_.find(event);
  return it != actions_.end() && !it->second.empty();
}

void Control::sendActions(ControlEvent event) {
  auto it = actions_.find(event);
  if (it == actions_.end()) return;
  // The control is kept alive and the list copied, because an action may drop the control or add
  // further actions while the loop runs.
  auto self = shared_from_this();
  auto actions = it->second;
  for (auto& a : actions) a(self);
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  qwidget()->update();
}

}  // namespace ui
