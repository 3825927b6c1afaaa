#pragma once
// The bar at the top of a navigation controller: the top screen's title, a
// back button (or the screen's left item) and its right item.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/view.h"

namespace ui {

class NavigationBar : public View {
 public:
  explicit NavigationBar(Rect frame);

  // Shows `item`; `backTitle` is the back button's title, or nullopt for no
  // back button (the first screen, or one that hides it).
  void show(NavigationItem* item, const std::optional<std::string>& backTitle);
  void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  std::shared_ptr<Label> titleLabel() const { return title_; }
  // The back button when one is shown, else null.
  std::shared_ptr<Button> backButton() const;
  // What stands on the left: the back button, a title item's button or an
  // item's custom view.
  std::shared_ptr<View> leftView() const { return left_; }

 private:
  std::shared_ptr<View> viewForItem(const BarButtonItemPtr& item, bool left);
  void build();
  std::shared_ptr<Label> title_;
  std::shared_ptr<View> left_;
  std::shared_ptr<View> right_;
  std::shared_ptr<Button> back_;
  std::function<void()> backAction_;
};

}  // namespace ui
