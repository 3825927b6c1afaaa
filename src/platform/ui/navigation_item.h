#pragma once
// What the navigation bar shows for a screen: its title, its bar items and
// the back item the next screen's back button takes its title from.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/bar_button_item.h"

namespace ui {

class NavigationItem {
 public:
  const std::string& title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title, changed(); }
  BarButtonItemPtr backBarButtonItem() const { return back_; }
  void setBackBarButtonItem(const BarButtonItemPtr& item) { back_ = item, changed(); }
  BarButtonItemPtr leftBarButtonItem() const { return left_; }
  void setLeftBarButtonItem(const BarButtonItemPtr& item) { left_ = item, changed(); }
  BarButtonItemPtr rightBarButtonItem() const { return right_; }
  void setRightBarButtonItem(const BarButtonItemPtr& item) { right_ = item, changed(); }
  bool hidesBackButton() const { return hidesBack_; }
  void setHidesBackButton(bool hides) { hidesBack_ = hides, changed(); }

  // Platform use: the bar that shows this item refreshes on changes.
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  void changed() {
    if (onChange_) onChange_();
  }
  std::string title_;
  BarButtonItemPtr back_, left_, right_;
  bool hidesBack_ = false;
  std::function<void()> onChange_;
};

}  // namespace ui
