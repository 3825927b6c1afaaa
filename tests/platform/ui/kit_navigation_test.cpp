// Navigation: push and pop, back titles, left items; alerts; geometry.
#include <gtest/gtest.h>

#include "platform/ui/alert_view.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "support/ui_test.h"

namespace {

// Drives a navigation controller, an alert, plain views and touch delivery through the test window
// and checks the state they are left in. Recorder logs its appearance callbacks as strings, so a
// test can compare their whole order with one vector. The tests build their controllers, hand one
// to show(), act through tap() or the stack calls, and pump processEvents() before reading results
// that settle later. One test turns animations on; it has to wait for each transition and turn
// them off again at its end.
class Recorder : public ui::ViewController {
 public:
  std::vector<std::string> events;
  void viewDidLoad() override { events.push_back("load"); }
  void viewWillAppear(bool) override { events.push_back("willAppear"); }
  void viewDidAppear(bool) override { events.push_back("didAppear"); }
  void viewWillDisappear(bool) override { events.push_back("willDisappear"); }
  void viewDidDisappear(bool) override { events.push_back("didDisappear"); }
};

class NavigationTest : public testsupport::UiTest {};

TEST_F(NavigationTest, EmptyBackItemShowsAnArrowWithoutTitle) {
  auto first = std::make_shared<Recorder>();
  first->setTitle("首页");
  auto nav = std::make_shared<ui::NavigationController>(first);
  show(nav);
  // The bar starts 20 below the top of the window and is 44 high. With one controller on the stack
  // there is nothing to go back to, so no back button exists yet.
  EXPECT_EQ(nav->navigationBar()->frame(), ui::Rect(0, 20, 375, 44));
  EXPECT_FALSE(nav->navigationBar()->backButton());

  // The back item belongs to the screen that gets covered, so it is set on first although second's
  // bar shows it. An empty title differs from no item at all: without an item the button takes
  // first's title.
  first->navigationItem().setBackBarButtonItem(
      std::make_shared<ui::BarButtonItem>("", ui::BarButtonItemStyle::Plain));
  auto second = std::make_shared<Recorder>();
  nav->pushViewController(second, true);
  processEvents();
  EXPECT_EQ(nav->topViewController(), second);
  EXPECT_EQ(second->navigationController(), nav);
  auto back = nav->navigationBar()->backButton();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->currentTitle(), "\u2039");  // the arrow alone
  EXPECT_EQ(back->accessibilityLabel(), "返回");
  EXPECT_TRUE(second->view()->superview());
  EXPECT_FALSE(first->view()->superview()) << "the screen below leaves the window";

  tap(back);
  EXPECT_EQ(nav->topViewController(), first);
  // The test still holds second, so this shows that the pop itself clears the link to the
  // navigation controller.
  EXPECT_EQ(second->navigationController(), nullptr);
  EXPECT_TRUE(first->view()->superview());
  // Comparing the whole list also proves that each callback came once and that the view loaded
  // before it first appeared.
  EXPECT_EQ(second->events, (std::vector<std::string>{"load", "willAppear", "didAppear", "willDisappear", "didDisappear"}));
}

TEST_F(NavigationTest, BackButtonTakesThePreviousTitleAndLeftItemReplacesIt) {
  auto first = std::make_shared<Recorder>();
  first->setTitle("首页");
  auto nav = std::make_shared<ui::NavigationController>(first);
  show(nav);
  auto second = std::make_shared<Recorder>();
  nav->pushViewController(second, false);
  ASSERT_TRUE(nav->navigationBar()->backButton());
  EXPECT_EQ(nav->navigationBar()->backButton()->currentTitle(), "\u2039 首页");

  int taps = 0;
  auto custom = std::make_shared<ui::Button>(ui::Rect(0, 0, 25, 25));
  custom->addAction(ui::ControlEvent::TouchUpInside, [&](ui::Sender) { ++taps; });
  // The item is set while second is already on top, so the bar has to rebuild itself at once; no
  // push or event pump follows before the checks.
  second->navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(custom));
  EXPECT_FALSE(nav->navigationBar()->backButton());
  EXPECT_EQ(nav->navigationBar()->leftView(), custom);
  tap(custom);
  EXPECT_EQ(taps, 1);
  // The replacement button runs only its own action: it does not pop, as the back button would.
  EXPECT_EQ(nav->topViewController(), second);
}

TEST_F(NavigationTest, ReplacingTheStackAndHidingTheBackButton) {
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<Recorder>());
  show(nav);
  nav->pushViewController(std::make_shared<Recorder>(), false);
  auto only = std::make_shared<Recorder>();
  only->navigationItem().setHidesBackButton(true);
  // The new stack again has two controllers, so a back button would normally show. Only the flag
  // on the top screen's item accounts for its absence.
  nav->setViewControllers({std::make_shared<Recorder>(), only}, false);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  EXPECT_EQ(nav->topViewController(), only);
  EXPECT_FALSE(nav->navigationBar()->backButton());
}

TEST_F(NavigationTest, APushOrPopAskedForDuringATransitionIsIgnored) {
  auto first = std::make_shared<Recorder>();
  auto nav = std::make_shared<ui::NavigationController>(first);
  show(nav);
  // With animations on, a transition outlasts the call that starts it, which lets the next push
  // and pop fall inside it. The switch is static and so shared by all views.
  ui::View::setAnimationsEnabled(true);
  auto second = std::make_shared<Recorder>();
  auto copy = std::make_shared<Recorder>();
  nav->pushViewController(second, true);
  nav->pushViewController(copy, true);  // the second tap of a double tap
  EXPECT_EQ(nav->popViewController(true), nullptr);
  EXPECT_EQ(nav->viewControllers(), (std::vector<ui::ViewControllerPtr>{first, second}));
  // The refused push must not even load the view, and it leaves copy free to be pushed properly
  // further down.
  EXPECT_FALSE(copy->isViewLoaded());
  ASSERT_TRUE(waitUntil([&] { return !nav->isTransitioning(); }));
  // The refused pop leaves no trace either: second got no disappear callbacks.
  EXPECT_EQ(second->events, (std::vector<std::string>{"load", "willAppear", "didAppear"}));

  // Once the transition is over the stack takes pushes and pops again.
  EXPECT_EQ(nav->popViewController(true), second);
  // The pop above changes the stack at once but starts a transition of its own, so this call is
  // again too early, and only the root is left.
  EXPECT_EQ(nav->popViewController(true), nullptr);
  ASSERT_TRUE(waitUntil([&] { return !nav->isTransitioning(); }));
  nav->pushViewController(copy, true);
  EXPECT_EQ(nav->topViewController(), copy);
  ASSERT_TRUE(waitUntil([&] { return !nav->isTransitioning(); }));
  ui::View::setAnimationsEnabled(false);
}

TEST_F(NavigationTest, AlertShownTwiceShowsEachMessageWithTwoButtons) {
  window();
  auto alert = std::make_shared<ui::AlertView>();
  alert->setTitle("警告");
  alert->addButtonWithTitle("取消");
  alert->addButtonWithTitle("确定");
  alert->setCancelButtonIndex(0);
  // One alert object is shown twice with only its message changed. The second round would reveal
  // buttons or overlays piling up from the first: there must still be two buttons and one visible
  // alert.
  for (const char* message : {"请输入运单号", "请输入验证码"}) {
    alert->setMessage(message);
    alert->show();
    processEvents();
    ASSERT_EQ(ui::AlertView::visibleAlerts().size(), 1u);
    const ui::ViewPtr overlay = window();  // nothing else in the window shows these texts
    EXPECT_TRUE(testsupport::findView(overlay, message));
    EXPECT_TRUE(testsupport::findView(overlay, "警告"));
    auto ok = std::dynamic_pointer_cast<ui::Button>(testsupport::findView(overlay, "确定"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(testsupport::findView(overlay, "取消"));
    EXPECT_EQ(alert->numberOfButtons(), 2);
    tap(ok);
    EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  }
  // The count covers the alert's whole life, so it is 2 although nothing is visible any more.
  EXPECT_EQ(alert->showCount(), 2);
}

TEST_F(NavigationTest, ConvertRectBetweenViews) {
  auto root = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 667));
  auto a = std::make_shared<ui::View>(ui::Rect(10, 20, 100, 100));
  auto b = std::make_shared<ui::View>(ui::Rect(5, 5, 50, 50));
  auto c = std::make_shared<ui::View>(ui::Rect(200, 300, 50, 50));
  root->addSubview(a);
  a->addSubview(b);
  root->addSubview(c);
  // The origin of b in root is (10 + 5, 20 + 5) = (15, 25), so the point (1, 2) becomes (16, 27).
  // The size never changes.
  EXPECT_EQ(b->convertRectToView(ui::Rect(1, 2, 3, 4), root.get()), ui::Rect(16, 27, 3, 4));
  // c is no ancestor of b, so the way leads up to root and down again: 15 - 200 = -185 and 25 -
  // 300 = -275.
  EXPECT_EQ(b->convertRectToView(ui::Rect(0, 0, 3, 4), c.get()), ui::Rect(-185, -275, 3, 4));
  EXPECT_EQ(root->convertRectToView(ui::Rect(16, 27, 3, 4), b.get()), ui::Rect(1, 2, 3, 4));
}

class LayoutCounter : public ui::View {
 public:
  using ui::View::View;
  int layouts = 0;
  // Counts the passes and does not call the base class, so the number is all that a layout leaves
  // behind.
  void layoutSubviews() override { ++layouts; }
};

TEST_F(NavigationTest, LayoutRunsOnEnteringAWindowAndAfterASizeChange) {
  auto v = std::make_shared<LayoutCounter>(ui::Rect(0, 0, 100, 100));
  ui::View::runLayoutPass();
  EXPECT_EQ(v->layouts, 0) << "no layout outside a window";
  show(std::static_pointer_cast<ui::View>(v));
  EXPECT_EQ(v->layouts, 1);
  // Only x changes here, from 0 to 10. The next setFrame() changes the width from 100 to 120, and
  // that is what asks for a layout.
  v->setFrame(ui::Rect(10, 0, 100, 100));
  processEvents();
  EXPECT_EQ(v->layouts, 1) << "a move is no size change";
  v->setFrame(ui::Rect(10, 0, 120, 100));
  processEvents();
  EXPECT_EQ(v->layouts, 2);
  v->setNeedsLayout();
  // Runs the requested layout within the call, so no event pump is needed before the count is
  // read.
  v->layoutIfNeeded();
  EXPECT_EQ(v->layouts, 3);
}

class TouchScreen : public ui::ViewController {
 public:
  int touches = 0;
  void touchesEnded() override { ++touches; }
};

TEST_F(NavigationTest, TouchOnBackgroundReachesTheController) {
  auto screen = std::make_shared<TouchScreen>();
  show(screen);
  auto label = std::make_shared<ui::Label>(ui::Rect(0, 100, 375, 40));
  label->setText("背景");
  screen->view()->addSubview(label);
  processEvents();
  tap(label);  // labels take no touches: the background gets it
  EXPECT_EQ(screen->touches, 1);
  auto button = std::make_shared<ui::Button>(ui::Rect(0, 200, 100, 40));
  screen->view()->addSubview(button);
  processEvents();
  tap(button);
  EXPECT_EQ(screen->touches, 1) << "a control keeps its touch";
}

}  // namespace
