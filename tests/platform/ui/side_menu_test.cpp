// The side menu over a navigation controller: toggling, the edge drag that
// opens it, the tap beside it that closes it, finding its container and
// installing a screen; the frosted background.
#include <QImage>
#include <QWidget>

#include "platform/ui/button.h"
#include "platform/ui/side_menu.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;

// Puts a navigation controller with a side menu into the window and checks opening, closing,
// lookup, swapping the content and the frosted background. SetUp() builds the shell from the
// menu's screen and a home screen, shows it and takes the menu object from it. The tests drive the
// menu with toggle() or with drags and taps, then read isMenuOpen() and the frame of menuView().
// The last test renders the shell to an image, because the frost can be judged only by its pixels.
class SideMenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    home = std::make_shared<ui::ViewController>();
    menuScreen = std::make_shared<ui::ViewController>();
    shell = std::make_shared<ui::SideMenuNavigationController>(menuScreen, home);
    show(shell);
    menu = shell->menu();
    // A fatal failure in SetUp() keeps the test body from running, so the tests can use menu
    // without checking it.
    ASSERT_TRUE(menu);
  }
  ui::ViewControllerPtr home, menuScreen;
  std::shared_ptr<ui::SideMenuNavigationController> shell;
  std::shared_ptr<ui::SideMenu> menu;
};

TEST_F(SideMenuTest, ToggleSlidesTheMenuInAndOutUnderTheBar) {
  EXPECT_DOUBLE_EQ(menu->width(), ui::SideMenu::kDefaultWidth);
  EXPECT_FALSE(menu->isMenuOpen());
  EXPECT_TRUE(menu->menuView()->isHidden());
  menu->toggle();
  EXPECT_TRUE(menu->isMenuOpen());
  // The menu takes the full height from y = 0, so its upper part lies beneath the navigation bar.
  EXPECT_EQ(menu->menuView()->frame(), ui::Rect(0, 0, 160, 667));
  EXPECT_EQ(menuScreen->view()->frame(), ui::Rect(0, 0, 160, 667));
  // The bar stays over the menu.
  const auto& subviews = shell->view()->subviews();
  // Gives a view's place among the subviews, where later ones are drawn over earlier ones. The
  // order has to be home, menu, bar.
  auto at = [&](const ui::ViewPtr& v) { return std::find(subviews.begin(), subviews.end(), v) - subviews.begin(); };
  EXPECT_LT(at(menu->menuView()), at(shell->navigationBar()));
  EXPECT_LT(at(home->view()), at(menu->menuView()));

  // A new width applies to the open menu at once. When closed, the menu is parked one full width
  // to the left, at -180.
  menu->setWidth(180);
  EXPECT_EQ(menu->menuView()->frame(), ui::Rect(0, 0, 180, 667));
  menu->toggle();
  EXPECT_FALSE(menu->isMenuOpen());
  EXPECT_EQ(menu->menuView()->frame(), ui::Rect(-180, 0, 180, 667));
}

TEST_F(SideMenuTest, ADragFromTheLeftEdgeOpensTheMenu) {
  // This drag is long enough at 140, so only its start at x = 60 keeps the menu closed. The next
  // one starts near the edge but covers just 20, and the last covers 146 of the menu's 160.
  drag(window(), {60, 300}, {200, 300});
  EXPECT_FALSE(menu->isMenuOpen()) << "a drag away from the edge leaves the menu closed";
  drag(window(), {10, 300}, {30, 305});
  EXPECT_FALSE(menu->isMenuOpen()) << "a short pull falls back";
  drag(window(), {4, 300}, {150, 310});
  EXPECT_TRUE(menu->isMenuOpen());
  EXPECT_DOUBLE_EQ(menu->menuView()->frame().x(), 0);
}

TEST_F(SideMenuTest, ATapBesideTheOpenMenuClosesItAndReachesNothingElse) {
  // The button spans x from 200 to 350 and so lies wholly beside the open menu, which ends at 160.
  auto button = std::make_shared<ui::Button>(ui::Rect(200, 300, 150, 60));
  int taps = 0;
  button->addAction(ui::ControlEvent::TouchUpInside, [&](ui::Sender) { ++taps; });
  home->view()->addSubview(button);
  menu->toggle();
  processEvents();
  tap(button);
  EXPECT_FALSE(menu->isMenuOpen());
  EXPECT_EQ(taps, 0);
  // The first tap was used up by closing the menu; with the menu closed, the same tap reaches the
  // button.
  tap(button);
  EXPECT_EQ(taps, 1);
}

TEST_F(SideMenuTest, ContainerOfFindsTheShellFromAScreenOrForTheMenu) {
  EXPECT_EQ(ui::SideMenu::containerOf(*home), shell);
  // The menu's screen has no parent: the key window's root answers.
  EXPECT_EQ(menuScreen->parentViewController(), nullptr);
  EXPECT_EQ(ui::SideMenu::containerOf(*menuScreen), shell);

  auto plainNav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  // Replaces the window's root with a controller that has no side menu, so the search from the
  // menu's screen now ends without a result.
  show(plainNav);
  EXPECT_EQ(ui::SideMenu::containerOf(*menuScreen), nullptr);
  EXPECT_EQ(ui::SideMenu::containerOf(*plainNav->topViewController()), nullptr);
}

TEST_F(SideMenuTest, SetContentClosesTheMenuAndMakesTheScreenTheOnlyOne) {
  // Gives the shell two screens, so that the later count of one shows that the whole stack was
  // replaced, not just its top.
  shell->pushViewController(std::make_shared<ui::ViewController>(), false);
  menu->toggle();
  auto next = std::make_shared<ui::ViewController>();
  shell->setContent(next);
  processEvents();
  EXPECT_FALSE(menu->isMenuOpen());
  ASSERT_EQ(shell->viewControllers().size(), 1u);
  EXPECT_EQ(shell->topViewController(), next);
  EXPECT_TRUE(next->navigationItem().hidesBackButton());
  EXPECT_EQ(shell->navigationBar()->backButton(), nullptr);
  EXPECT_TRUE(next->view()->isDescendantOf(shell->view().get()));
  // isViewLoaded() is asked first because view() would load the view if it did not exist.
  EXPECT_FALSE(home->isViewLoaded() && home->view()->superview());
}

// Black and white stripes and a red block on the page: under the open menu
// the stripes melt into an even frost while the block's colour still shows.
TEST_F(SideMenuTest, TheMenuFrostsWhatLiesBehindIt) {
  // The 45 stripes are 2 wide and 4 apart, so they reach across 180, the width given to the menu
  // below.
  for (int i = 0; i < 45; ++i) {
    auto stripe = std::make_shared<ui::View>(ui::Rect(i * 4, 300, 2, 100));
    stripe->setBackgroundColor(ui::Color::black());
    home->view()->addSubview(stripe);
  }
  auto block = std::make_shared<ui::View>(ui::Rect(0, 450, 375, 150));
  block->setBackgroundColor(ui::Color::rgba(0.9, 0.1, 0.1, 1));
  home->view()->addSubview(block);
  // A filled background on the menu's own screen would hide the frost that is to be measured.
  menuScreen->view()->setBackgroundColor(ui::Color::clear());
  menu->setWidth(180);
  menu->toggle();
  screenshot("side_menu_frosted");

  const QImage image = shell->view()->qwidget()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  // The image is in device pixels while the frames are in view units, so each coordinate is
  // multiplied by this ratio.
  const double ratio = image.devicePixelRatio();
  int lightest = 0, darkest = 255;
  // Samples a row halfway down the stripes, which run from y = 300 to 400, and keeps 20 away from
  // both sides of the menu. The start values are reversed, so the first pixel sets both extremes.
  for (int x = 20; x < 160; ++x) {
    const int grey = qGray(image.pixel(static_cast<int>(x * ratio), static_cast<int>(350 * ratio)));
    lightest = std::max(lightest, grey);
    darkest = std::min(darkest, grey);
  }
  EXPECT_LE(lightest - darkest, 3) << "the stripes show through as stripes";
  // The middle of the block under the menu: 180 / 2 = 90 across and 450 + 150 / 2 = 525 down. Red
  // must still exceed blue there, though by far less than in the block's own colour.
  const QRgb overBlock = image.pixel(static_cast<int>(90 * ratio), static_cast<int>(525 * ratio));
  EXPECT_GT(qRed(overBlock) - qBlue(overBlock), 25) << "nothing of the page shows through";
  EXPECT_GT(qGray(overBlock), 170) << "the frost is light";
}

}  // namespace
