// The home screen: the banner in funcsPic, the grid of nine buttons and
// where each leads, the menu item, and the banner's timer as the screen
// comes and goes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <string>

#include "banner_fixture.h"
#include "platform/base/timer.h"
#include "platform/ui/button.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "shell/view_controller.h"

namespace {

// Starts the app's initial scene in the test window and drives the home screen through real taps,
// direct calls and its banner's timer. One table of tag, caption, storyboard and scene gives the
// expected values for both the look of the grid and the screens its buttons open. Tests that push
// a screen go back to the home screen before the next check, because the size of the navigation
// stack shows whether a tap has pushed anything. The last test follows the banner's timer and
// lifetime as the home screen is covered and then replaced.
struct GridEntry {
  int tag;
  const char* caption;
  const char* storyboard;
  const char* scene;
};
// Listed in tag order, which the grid test relies on to work out rows and columns from the index.
// The first entry also serves as the expected target for tags outside the grid.
const GridEntry kGrid[] = {
    {1, "我要发货", "Main", "wyfh"},   {2, "受理轨迹", "Main", "slgj"}, {3, "货物查询", "One", "ydcx"},
    {4, "车箱查询", "Two", "cxhcx"},   {5, "货运产品", "Main", "hycp"}, {6, "Lumar快运", "Main", "qvrx"},
    {7, "价格信息", "Main", "jgxx"},   {8, "配送查询", "Two", "pscx"},  {9, "通知公告", "Main", "tzgg"},
};


class HomeTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The web pages' engine may start (as root only without its sandbox).
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    shell = std::dynamic_pointer_cast<ui::SideMenuNavigationController>(
        ui::Storyboard::named("Main")->instantiateInitialViewController());
    ASSERT_TRUE(shell);
    show(shell);
    home = std::dynamic_pointer_cast<ViewController>(shell->topViewController());
    ASSERT_TRUE(home) << "the home scene is the app's home class";
  }
  // The screen holds the container only weakly, so it is locked first; the result is null when the
  // container is gone or has no banner in it.
  CyclePictureViewPtr banner() {
    auto container = home->funcsPic.lock();
    return container ? bannertest::firstSubview<CyclePictureView>(*container) : nullptr;
  }
  ui::ButtonPtr gridButton(int tag) { return std::dynamic_pointer_cast<ui::Button>(home->view()->viewWithTag(tag)); }
  // Pops without animation, so the stack has shrunk as soon as each call returns and the loop ends
  // with the home screen alone. The layout pass then settles the frames before the next tap.
  void backHome() {
    while (shell->viewControllers().size() > 1) shell->popViewController(false);
    ui::View::runLayoutPass();
  }

  ui::SideMenuNavigationControllerPtr shell;
  std::shared_ptr<ViewController> home;
};

TEST_F(HomeTest, TheBannerTurnsAtTheTopOfTheScreen) {
  ASSERT_TRUE(home->funcsPic.lock());
  EXPECT_EQ(home->funcsPic.lock()->frame().origin, (ui::Point{0, 64}));
  EXPECT_FALSE(home->automaticallyAdjustsScrollViewInsets());
  auto b = banner();
  ASSERT_TRUE(b);
  ui::Rect view = home->view()->frame();
  // The banner is as wide as the screen and takes 1 / 5.5 of its height: a view 667 high gives
  // about 121.3.
  EXPECT_EQ(b->frame(), ui::Rect(0, 0, view.width(), view.height() / 5.5));
  EXPECT_EQ(b->backgroundColor(), ui::Color::black());
  EXPECT_EQ(b->localImageArray(), bannertest::kFour);
  // The carousel starts far from item 0. Items repeat the four pictures, and 300 % 4 = 0, so item
  // 300 shows picture "1", as the cell's image confirms below.
  EXPECT_EQ(bannertest::shownItem(*b), 300);
  ASSERT_TRUE(b->pageControl());
  EXPECT_EQ(b->pageControl()->numberOfPages(), 4);
  ASSERT_TRUE(b->timer());
  EXPECT_TRUE(b->timer()->isValid());
  auto first = std::dynamic_pointer_cast<CyclePictureCell>(
      b->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(300, 0)));
  ASSERT_TRUE(first);
  ASSERT_TRUE(bannertest::imageViewOf(*first)->image());
  EXPECT_EQ(bannertest::imageViewOf(*first)->image()->name(), "1");
  screenshot("home_screen");
  // Fires the timer by hand, so the turn to the second page needs no waiting.
  b->timer()->fire();
  EXPECT_EQ(b->pageControl()->currentPage(), 1);
  screenshot("home_screen_turned");
}

TEST_F(HomeTest, NineCaptionedButtonsInATidyGrid) {
  std::vector<ui::Rect> frames;
  for (const auto& g : kGrid) {
    SCOPED_TRACE(g.caption);
    auto button = gridButton(g.tag);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->titleForState(ui::ControlState::Normal), g.caption);
    EXPECT_TRUE(button->imageAboveTitle());
    ASSERT_TRUE(button->currentImage());
    EXPECT_EQ(button->currentImage()->name(), "func_" + std::to_string(g.tag));
    EXPECT_TRUE(button->hasActions(ui::ControlEvent::TouchUpInside));
    // Converts each frame to the home view's coordinates, so that buttons can be compared whatever
    // view they sit in.
    frames.push_back(button->convertRectToView(button->bounds(), home->view().get()));
  }
  double bannerBottom = home->funcsPic.lock()->frame().maxY();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_GE(frames[i].minY(), bannerBottom);
    EXPECT_LE(frames[i].maxY(), home->view()->bounds().height());
    // Row by row, three to a row, left to right.
    EXPECT_EQ(frames[i].minY(), frames[i / 3 * 3].minY());
    // Compares each button with the first of its row and the top of its column: for i = 4 these
    // are index 4 / 3 * 3 = 3 and index 4 % 3 = 1.
    EXPECT_EQ(frames[i].minX(), frames[i % 3].minX());
    for (std::size_t j = i + 1; j < frames.size(); ++j) EXPECT_FALSE(frames[i].intersects(frames[j])) << i << " " << j;
  }
}

TEST_F(HomeTest, EachTagPushesTheScreenOfItsScene) {
  // A tap must push the screen of the tag's scene; a misspelt or missing
  // scene pushes nothing and fails here.
  auto expectOpens = [&](int tag, const std::function<void()>& tapIt, const GridEntry& to) {
    SCOPED_TRACE("tag " + std::to_string(tag));
    tapIt();
    // A failed assertion leaves only this lambda, so the loop around it goes on with the next tag.
    ASSERT_EQ(shell->viewControllers().size(), 2u) << "nothing pushed for scene \"" << to.scene << "\"";
    EXPECT_EQ(shell->topViewController()->sceneIdentifier(), to.scene);
    EXPECT_EQ(shell->topViewController()->storyboard(), ui::Storyboard::named(to.storyboard));
    backHome();
  };
  for (const auto& g : kGrid) {
    SCOPED_TRACE(g.caption);
    auto to = ViewController::destinationForTag(g.tag);
    // Compares the characters; a plain comparison of the two pointers would depend on where the
    // literals are stored.
    EXPECT_STREQ(to.storyboard, g.storyboard);
    EXPECT_STREQ(to.scene, g.scene);
    expectOpens(g.tag, [&] { tap(gridButton(g.tag)); }, g);
  }
  // Tags outside the grid lead where tag 1 does.
  for (int tag : {0, 10, -1}) {
    auto to = ViewController::destinationForTag(tag);
    EXPECT_STREQ(to.storyboard, "Main");
    EXPECT_STREQ(to.scene, "wyfh");
    // The grid has no button with such a tag, so a loose one is handed straight to the handler.
    auto stray = std::make_shared<ui::Button>();
    stray->setTag(tag);
    expectOpens(tag, [&] { home->clickFunc(stray); }, kGrid[0]);
  }
}

TEST_F(HomeTest, EveryTapPushesANewScreenWithAnUntitledBackButton) {
  tap(gridButton(3));
  ASSERT_EQ(shell->viewControllers().size(), 2u);
  auto first = shell->topViewController();
  // The back item is set on the home screen, the one being left, and not on the screen that was
  // pushed.
  ASSERT_TRUE(home->navigationItem().backBarButtonItem());
  EXPECT_EQ(home->navigationItem().backBarButtonItem()->title(), "");
  auto back = shell->navigationBar()->backButton();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->currentTitle(), "\u2039") << "the chevron alone, no title text";
  screenshot("home_cargo_query");
  backHome();
  tap(gridButton(3));
  ASSERT_EQ(shell->viewControllers().size(), 2u);
  // Since `first` keeps the earlier screen alive, its address cannot be used again, and a
  // different pointer proves a new screen.
  EXPECT_NE(shell->topViewController(), first);
}

TEST_F(HomeTest, ADoubleTapOnAGridButtonOpensOneScreen) {
  // With animations on, the push takes time and the second tap falls into the transition, where it
  // must not push a second screen.
  ui::View::setAnimationsEnabled(true);
  tap(gridButton(3));
  tap(gridButton(3));
  ASSERT_TRUE(waitUntil([&] { return !shell->isTransitioning(); }));
  EXPECT_EQ(shell->viewControllers().size(), 2u);
  // The switch is static and outlives this test, so it is put back for the tests that follow.
  ui::View::setAnimationsEnabled(false);
}

TEST_F(HomeTest, TheMenuItemOpensAndClosesTheSideMenu) {
  auto item = shell->navigationBar()->leftView();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->accessibilityLabel(), "菜单");
  ASSERT_TRUE(shell->menu());
  tap(item);
  EXPECT_TRUE(waitUntil([&] { return shell->menu()->isMenuOpen(); }));
  tap(item);
  EXPECT_TRUE(waitUntil([&] { return !shell->menu()->isMenuOpen(); }));
  // Without a side-menu container nothing happens.
  auto alone = std::make_shared<ViewController>();
  show(std::make_shared<ui::NavigationController>(alone));
  alone->toggleSideMenu(nullptr);
  EXPECT_FALSE(shell->menu()->isMenuOpen());
}

TEST_F(HomeTest, TheBannerRestsWhileTheHomeScreenIsAway) {
  auto b = banner();
  ASSERT_TRUE(b && b->timer());
  // A pushed screen covers the home screen: the banner rests, and turns
  // again once the user comes back.
  shell->pushViewController(std::make_shared<ui::ViewController>(), false);
  EXPECT_FALSE(b->timer());
  backHome();
  // The timer is asked for anew: covering the screen left the banner without one, and coming back
  // gives it another.
  ASSERT_TRUE(b->timer());
  EXPECT_TRUE(b->timer()->isValid());

  // The side menu puts another screen in its place: the banner stops and goes.
  int running = base::Timer::scheduledCount();
  std::weak_ptr<CyclePictureView> weak = b;
  // Drops the test's own reference, which would otherwise keep the banner alive and the weak
  // pointer from expiring. The home screen is released below for the same reason.
  b.reset();
  shell->setContent(std::make_shared<ui::ViewController>());
  // The new content need not be in place when the call returns, so the test waits for it before
  // counting timers.
  ASSERT_TRUE(waitUntil([&] { return shell->viewControllers().size() == 1 && shell->topViewController() != home; }));
  EXPECT_EQ(base::Timer::scheduledCount(), running - 1);
  home.reset();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
