/*
 * Keeps a stack of view controllers and shows the last one's view beneath a bar they share. Push,
 * pop and replacement of the stack change the stack first and then call showTop, which reads the
 * new top from it, inserts its view, refreshes the bar and either slides or switches at once.
 * Until the view is loaded showTop does nothing, and loadView installs whatever is on top by then.
 * A count of running slides makes push and pop refuse to start; replacement does not consult it.
 */
#include "platform/ui/navigation_controller.h"

#include "platform/ui/screen.h"

namespace ui {

NavigationController::NavigationController() = default;

NavigationController::NavigationController(const ViewControllerPtr& root) {
  if (root) stack_.push_back(root);
}

void NavigationController::loadView() {
  if (sceneViewLoader) {
    ViewController::loadView();
  } else {
    setView(std::make_shared<View>(Screen::main().bounds()));
  }
  auto v = view();
  v->setBackgroundColor(Color::white());
  Rect b = v->bounds();
  bar_ = std::make_shared<NavigationBar>(
      Rect(0, Screen::kStatusBarHeight, b.width(), Screen::kNavigationBarHeight));
  bar_->setBackAction([this] { popViewController(true); });
  v->addSubview(bar_);
  // A root passed to the constructor gets its parent only here, because shared(this) needs an
  // owning shared pointer and none exists during construction.
  for (auto& c : stack_) c->setParent(shared(this));
  if (auto top = topViewController()) {
    auto tv = top->view();
    tv->setFrame(contentFrame());
    v->insertSubviewAt(tv, 0);
  }
  refreshBar();
}

std::shared_ptr<NavigationBar> NavigationController::navigationBar() {
  // Asked for first because bar_ is created in loadView.
  view();
  return bar_;
}

Rect NavigationController::contentFrame() const {
  return Rect(0, 0, Screen::main().bounds().width(), Screen::main().bounds().height());
}

void NavigationController::viewWillAppear(bool animated) {
  if (auto top = topViewController()) {
    top->view();
    top->viewWillAppear(animated);
  }
}

void NavigationController::viewDidAppear(bool animated) {
  appeared_ = true;
  if (auto top = topViewController()) top->viewDidAppear(animated);
}

void NavigationController::refreshBar() {
  if (!bar_) return;
  auto top = topViewController();
  if (!top) {
    bar_->show(nullptr, std::nullopt);
    return;
  }
  std::optional<std::string> backTitle;
  // The title comes from the screen below the top: its back item, even one with an empty title,
  // then its own title, then a fixed word. A lone screen leaves backTitle unset, so no back button
  // appears.
  if (stack_.size() >= 2) {
    auto& prev = stack_[stack_.size() - 2];
    if (auto item = prev->navigationItem().backBarButtonItem()) {
      backTitle = item->title();
    } else if (!prev->navigationItem().title().empty()) {
      backTitle = prev->navigationItem().title();
    } else {
      backTitle = std::string("返回");
    }
  }
  std::weak_ptr<ViewController> weakTop = top;
  std::weak_ptr<NavigationController> weakSelf = shared(this);
  // The handler stays on the item after its screen is covered or removed, so it checks that the
  // screen is still on top; otherwise a covered screen's new title would redraw the bar.
  top->navigationItem().setChangeHandler([weakSelf, weakTop] {
    auto nav = weakSelf.lock();
    if (nav && weakTop.lock() == nav->topViewController()) nav->refreshBar();
  });
  bar_->show(&top->navigationItem(), backTitle);
  view()->bringSubviewToFront(bar_);
}

void NavigationController::showTop(const ViewControllerPtr& from, bool forward, bool animated) {
  auto to = topViewController();
  if (!isViewLoaded()) return;
  auto v = view();
  // A replacement that keeps the same top screen only needs the bar renewed, since the back title
  // may differ; no appearance methods are called.
  if (to == from) {
    refreshBar();
    return;
  }
  if (to) {
    auto tv = to->view();
    Rect content = contentFrame();
    bool moving = animated && View::animationsEnabled() && from && v->window();
    // With a width of 320, a push starts the new view at x 320 and a pop starts it at -96, partly
    // hidden by the old view.
    tv->setFrame(moving ? Rect(forward ? content.width() : -content.width() * 0.3, 0, content.width(),
                               content.height())
                        : content);
    // The new screen goes right under the bar (or under whatever the caller
    // raised above the screens, such as a side menu).
    std::size_t index = 0;
    if (from && from->isViewLoaded()) {
      const auto& subs = v->subviews();
      auto it = std::find(subs.begin(), subs.end(), from->view());
      // With the old view at index 0, a push inserts at 1, just above it, and a pop at 0, just
      // beneath it.
      if (it != subs.end()) index = static_cast<std::size_t>(it - subs.begin()) + (forward ? 1 : 0);
    }
    v->insertSubviewAt(tv, index);
    to->viewWillAppear(animated);
  }
  if (from) from->viewWillDisappear(animated);
  refreshBar();
  // The screens live until the transition is over, as on the phone.
  auto finish = [f = from, t = to, self = std::weak_ptr<NavigationController>(shared(this)), animated](bool) {
    auto nav = self.lock();
    // A replacement during the slide may have put the old screen back on top; its view must then
    // stay.
    if (f && f->isViewLoaded() && (!nav || nav->topViewController() != f)) {
      f->view()->removeFromSuperview();
      f->viewDidDisappear(animated);
    }
    if (t && nav && nav->topViewController() == t) t->viewDidAppear(animated);
  };
  if (animated && View::animationsEnabled() && from && to && v->window()) {
    Rect content = contentFrame();
    auto fv = from->isViewLoaded() ? from->view() : nullptr;
    auto tv = to->view();
    ++transitions_;
    View::animate(kTransitionDuration, [&] {
      tv->setFrame(content);
      if (fv) fv->setFrame(Rect(forward ? -content.width() * 0.3 : content.width(), 0, content.width(), content.height()));
    }, [finish, fv, content, self = std::weak_ptr<NavigationController>(shared(this))](bool done) {
      if (fv) fv->setFrame(content);
      // Lowered before finish, so that with no other slide running viewDidAppear may itself push
      // or pop.
      if (auto nav = self.lock()) --nav->transitions_;
      finish(done);
    });
  } else {
    finish(true);
  }
}

void NavigationController::pushViewController(const ViewControllerPtr& controller, bool animated) {
  if (!controller || isTransitioning()) return;
  auto from = topViewController();
  stack_.push_back(controller);
  controller->setParent(shared(this));
  showTop(from, true, animated);
}

ViewControllerPtr NavigationController::popViewController(bool animated) {
  // The root screen is not popped.
  if (stack_.size() < 2 || isTransitioning()) return nullptr;
  auto from = stack_.back();
  stack_.pop_back();
  showTop(from, false, animated);
  // Cleared after showTop, so the screen still has its parent during viewWillDisappear.
  from->setParent(nullptr);
  return from;
}

void NavigationController::setViewControllers(const std::vector<ViewControllerPtr>& controllers, bool animated) {
  auto from = topViewController();
  auto old = stack_;
  stack_ = controllers;
  for (auto& c : stack_) c->setParent(shared(this));
  showTop(from, true, animated);
  // Screens found in both stacks keep the parent set above; only those left out lose it.
  for (auto& c : old) {
    if (std::find(stack_.begin(), stack_.end(), c) == stack_.end()) c->setParent(nullptr);
  }
}

}  // namespace ui
