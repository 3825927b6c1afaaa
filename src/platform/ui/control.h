#pragma once
// A view that sends actions for control events (buttons, segmented controls).
#include <map>
#include <vector>

#include "platform/ui/view.h"

namespace ui {

enum class ControlEvent { TouchUpInside, ValueChanged, EditingChanged };

enum class ControlState { Normal, Highlighted, Selected, Disabled };

class Control : public View {
 public:
  using View::View;

  void addAction(ControlEvent event, Action action);
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*method)(Sender), ControlEvent event) {
    addAction(event, actionOf(target, method));
  }
  // Calls the actions of an event with this control as the sender.
  void sendActions(ControlEvent event);
  bool hasActions(ControlEvent event) const;

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);

 private:
  std::map<ControlEvent, std::vector<Action>> actions_;
  bool selected_ = false;
};

}  // namespace ui
