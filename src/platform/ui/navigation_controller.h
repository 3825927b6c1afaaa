#pragma once
// A stack of screens under a navigation bar 44 points high, below the
// 20-point status bar. The top screen's view fills the controller's view,
// under the bar.
#include <memory>
#include <vector>

#include "platform/ui/navigation_bar.h"
#include "platform/ui/view_controller.h"

namespace ui {

class NavigationController : public ViewController {
 public:
  NavigationController();
  explicit NavigationController(const ViewControllerPtr& root);

  const std::vector<ViewControllerPtr>& viewControllers() const { return stack_; }
  ViewControllerPtr topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  // While an animated push or pop runs, another push or pop is ignored (a
  // double tap opens one screen); pop then answers null.
  void pushViewController(const ViewControllerPtr& controller, bool animated);
  ViewControllerPtr popViewController(bool animated);
  bool isTransitioning() const { return transitions_ > 0; }
  // Replaces the whole stack; the last screen is shown.
  void setViewControllers(const std::vector<ViewControllerPtr>& controllers, bool animated);

  std::shared_ptr<NavigationBar> navigationBar();

  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  // Animation time of a push or pop, in seconds.
  static constexpr double kTransitionDuration = 0.3;

 private:
  void showTop(const ViewControllerPtr& from, bool forward, bool animated);
  void refreshBar();
  Rect contentFrame() const;
  std::vector<ViewControllerPtr> stack_;
  std::shared_ptr<NavigationBar> bar_;
  bool appeared_ = false;
  // Animated transitions under way (a replacement of the stack can start one
  // while another runs).
  int transitions_ = 0;
};

using NavigationControllerPtr = std::shared_ptr<NavigationController>;

}  // namespace ui
