/*
 * Holds what a navigation bar needs to show one item, either a title with a style and an action or
 * a view of the app's own, and runs the action when triggered.
 */
#pragma once
// An item of the navigation bar: a plain title, or a custom view.
#include <memory>
#include <string>

#include "platform/ui/object.h"
#include "platform/ui/view.h"

namespace ui {

enum class BarButtonItemStyle { Plain, Bordered, Done };

class BarButtonItem : public Object {
 public:
  // Without an action the item can still be shown; hasAction() is then false and trigger() calls
  // nothing.
  BarButtonItem(const std::string& title, BarButtonItemStyle style, Action action = {})
      : title_(title), style_(style), action_(std::move(action)) {}
  explicit BarButtonItem(const std::shared_ptr<View>& customView) : customView_(customView) {}

  // The title, image and accessible name of a title item.
  const std::string& title() const { return title_; }
  BarButtonItemStyle style() const { return style_; }
  std::shared_ptr<View> customView() const { return customView_; }
  const std::string& imageName() const { return imageName_; }
  void setImageName(const std::string& name) { imageName_ = name; }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(const std::string& label) { accessibilityLabel_ = label; }
  bool hasAction() const { return static_cast<bool>(action_); }
  // The item must be owned by a shared_ptr, as shared_from_this() throws otherwise. The local
  // reference is passed as the sender and keeps the item alive even if the action drops it from
  // its bar.
  void trigger() {
    auto self = shared_from_this();
    if (action_) action_(self);
  }

 private:
  std::string title_;
  BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
  Action action_;
  std::shared_ptr<View> customView_;
  std::string imageName_;
  std::string accessibilityLabel_;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

}  // namespace ui
