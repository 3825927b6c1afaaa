// The start-up shell: storyboard "Main" starts in MyNavigationController with
// the home scene; its side menu has the rows 首页, 设置 and 关于, each of
// which makes its screen the only one.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/ui/bundle.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/side_menu.h"
#include "platform/ui/storyboard.h"
#include "shell/about_view_controller.h"
#include "shell/check_controller.h"
#include "shell/my_menu_table_view_controller.h"
#include "shell/my_navigation_controller.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;

// Brings up the main storyboard's shell in the test window and works its side menu as a user
// would, by taps, edge drags and screen-reader presses. A chosen row reaches the menu's table
// controller, which writes a console line and, if the row is not the current one, has the shell
// replace its whole stack and close the menu. SetUp() shows the shell before any row is chosen,
// because the table looks for it as the root of the key window. The tests then read back the scene
// on top, the stack's size, the menu's state and the lines written.
class NavigationShellTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto board = ui::Storyboard::named(ui::Bundle::main().mainStoryboardName());
    shell = std::dynamic_pointer_cast<MyNavigationController>(board->instantiateInitialViewController());
    // A failed ASSERT in SetUp() makes GoogleTest skip the test body, so the tests use shell and
    // menuTable without checking them for null.
    ASSERT_TRUE(shell);
    show(shell);
    ASSERT_TRUE(shell->menu());
    menuTable = std::dynamic_pointer_cast<MyMenuTableViewController>(shell->menu()->menuViewController());
    ASSERT_TRUE(menuTable);
  }

  // With the "菜单" item where the screen has it, else with a drag from the
  // left edge.
  void openMenu() {
    // The left view can be null, as on the about page, and the label tells the menu item from
    // anything else that may stand there.
    auto item = shell->navigationBar()->leftView();
    if (item && item->accessibilityLabel() == "菜单") {
      // The item is a toggle: with the menu already open this tap would close it and the check
      // below would fail. On a screen that shows the item, call this only while the menu is
      // closed.
      tap(item);
    } else {
      drag(window(), {3, 400}, {170, 400});
    }
    // A failed ASSERT leaves only this helper, not the test that called it, which carries on with
    // its next step.
    ASSERT_TRUE(shell->menu()->isMenuOpen());
  }

  // Rows count from 0 in the menu's single section: 0 is 首页, 1 is 设置 and 2 is 关于. The menu is left
  // open when the row is already the current one.
  void choose(int row) {
    openMenu();
    auto cell = menuTable->tableView()->cellForRowAtIndexPath({0, row});
    ASSERT_TRUE(cell);
    tap(cell);
  }

  std::string topScene() const { return shell->topViewController()->sceneIdentifier(); }

  // What a screen reader reaches of the side menu, walking down from the
  // window: each named element in it by its name.
  std::map<std::string, QAccessibleInterface*> readableMenuElements() {
    // The walk covers the window's whole accessibility tree and keeps the nodes whose widget lies
    // inside the menu's. Starting at the window matters: an item counts only if a reader can get
    // to it from there, not merely because its widget exists.
    QWidget* menu = shell->menu()->menuView()->qwidget();
    std::map<std::string, QAccessibleInterface*> found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
      if (!node) return;
      const QString name = node->text(QAccessible::Name);
      auto* widget = qobject_cast<QWidget*>(node->object());
      // Keyed by name, so two elements with the same name would count as one. The interfaces
      // belong to Qt, and the pointers are good only while their widgets live.
      if (!name.isEmpty() && widget && menu->isAncestorOf(widget)) found[name.toStdString()] = node;
      for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window()->qwidget()));
    return found;
  }

  std::shared_ptr<MyNavigationController> shell;
  std::shared_ptr<MyMenuTableViewController> menuTable;
};

TEST_F(NavigationShellTest, StartsOnTheHomeSceneWithAMenu180PointsWide) {
  ASSERT_EQ(shell->viewControllers().size(), 1u);
  EXPECT_EQ(topScene(), "homePage");
  EXPECT_DOUBLE_EQ(shell->menu()->width(), 180);
  EXPECT_FALSE(shell->menu()->isMenuOpen());
  // The bar stays above the menu.
  EXPECT_EQ(shell->view()->subviews().back(), shell->navigationBar());
  EXPECT_EQ(shell->navigationBar()->leftView()->accessibilityLabel(), "菜单");

  openMenu();
  // The open menu takes the window's full height of 667, so it runs beneath the navigation bar.
  EXPECT_EQ(shell->menu()->menuView()->frame(), ui::Rect(0, 0, 180, 667));
  screenshot("shell_menu_open");
  // A second tap on the same item closes the menu.
  tap(shell->navigationBar()->leftView());
  EXPECT_FALSE(shell->menu()->isMenuOpen());
}

TEST_F(NavigationShellTest, TheMenuHasThreeRowsBelowTheBarWithHomeHighlighted) {
  auto table = menuTable->tableView();
  std::vector<std::string> texts;
  for (auto& cell : table->visibleCells()) texts.push_back(cell->textLabel()->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"首页", "设置", "关于"}));
  // Rows are 50 high, so row 2 starts at 2 × 50 = 100 in the table's content.
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), ui::Rect(0, 100, 180, 50));
  // An offset of -64 puts the content 64 points below the table's top, clear of the bar: row 0
  // shows at 64 and row 2 at 100 + 64 = 164.
  EXPECT_DOUBLE_EQ(table->contentOffset().y, -64);
  EXPECT_EQ(table->separatorStyle(), ui::TableViewCellSeparatorStyle::None);
  EXPECT_FALSE(table->scrollsToTop());

  // Home is current before anything is tapped. The controller's own record and the table's
  // selection are separate, and both must say row 0.
  EXPECT_EQ(menuTable->selectedMenuItem(), 0);
  EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath{0, 0}));
  auto home = table->cellForRowAtIndexPath({0, 0});
  EXPECT_TRUE(home->isSelected());
  ASSERT_TRUE(home->selectedBackgroundView());
  EXPECT_FALSE(home->selectedBackgroundView()->isHidden());
  EXPECT_EQ(home->selectedBackgroundView()->backgroundColor(), ui::Color::gray().withAlpha(0.2));
  EXPECT_EQ(home->textLabel()->textColor(), ui::Color::darkGray());
}

TEST_F(NavigationShellTest, ChoosingTheCurrentRowChangesNothingButWritesItsLine) {
  auto before = shell->topViewController();
  choose(0);
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"did select row: 0"}));
  EXPECT_EQ(shell->topViewController(), before);
  // The menu closes only when the screen changes, so choosing the current row leaves it open.
  EXPECT_TRUE(shell->menu()->isMenuOpen());
}

TEST_F(NavigationShellTest, SettingsReplacesTheWholeStackThenHomeMakesANewHome) {
  // Holding the old home keeps it alive to the end of the test. Were it freed, the new home could
  // be given the same address, and comparing the two would prove nothing.
  auto firstHome = shell->topViewController();
  shell->pushViewController(std::make_shared<ui::ViewController>(), false);
  // What counts is the row last chosen, not the screen on top: with another screen pushed over
  // home, row 0 neither pops it nor makes a new home.
  choose(0);
  EXPECT_EQ(shell->viewControllers().size(), 2u) << "row 0 is still the current row";

  choose(1);
  ASSERT_EQ(shell->viewControllers().size(), 1u);
  EXPECT_EQ(topScene(), "check");
  EXPECT_TRUE(std::dynamic_pointer_cast<CheckController>(shell->topViewController()));
  EXPECT_FALSE(shell->menu()->isMenuOpen());
  // The settings screen is alone on the stack, so there is nothing to go back to.
  EXPECT_EQ(shell->navigationBar()->backButton(), nullptr);
  EXPECT_EQ(menuTable->selectedMenuItem(), 1);

  choose(0);
  ASSERT_EQ(shell->viewControllers().size(), 1u);
  EXPECT_EQ(topScene(), "homePage");
  EXPECT_NE(shell->topViewController(), firstHome);
  EXPECT_TRUE(shell->topViewController()->navigationItem().hidesBackButton());
  // Three lines for three choices: the first one changed no screen but was still written.
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"did select row: 0", "did select row: 1", "did select row: 0"}));
  // The new home's menu item still works.
  openMenu();
}

TEST_F(NavigationShellTest, AboutShowsItsTextExactly) {
  choose(2);
  auto about = std::dynamic_pointer_cast<AboutViewController>(shell->topViewController());
  ASSERT_TRUE(about);
  // "error" is the id that the about screen's scene has in the storyboard.
  EXPECT_EQ(topScene(), "error");
  const std::string text =
      "VelmoKarvo是Tarnholt推出的铁路货运掌上营业厅，可以提供办理铁路货运发货业务、货物查询、产品介绍等免费服务。";
  auto label = std::dynamic_pointer_cast<ui::Label>(testsupport::findView(about->view(), text));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->frame(), ui::Rect(5, 100, 365, 70));
  EXPECT_EQ(label->numberOfLines(), 0);
  EXPECT_EQ(label->lineBreakMode(), ui::LineBreakMode::WordWrapping);
  screenshot("shell_about");
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"did select row: 2"}));
}

TEST_F(NavigationShellTest, TheMenuOpensFromTheEdgeOnPagesWithoutAMenuItem) {
  choose(2);
  EXPECT_EQ(shell->navigationBar()->leftView(), nullptr);
  // Begins 3 points from the left edge, and the drag alone must open the menu, as this page has no
  // item to tap.
  drag(window(), {3, 400}, {170, 400});
  EXPECT_TRUE(shell->menu()->isMenuOpen());
  screenshot("shell_about_menu_open");
  // x = 300 lies outside the 180-point menu, and a tap there closes it.
  tapAt(window(), {300, 400});
  EXPECT_FALSE(shell->menu()->isMenuOpen());
}

TEST_F(NavigationShellTest, AScreenReaderFindsTheMenuItemsOnlyWhileItShowsEachAsAButton) {
  const char* const items[] = {"首页", "设置", "关于"};
  EXPECT_TRUE(readableMenuElements().empty()) << "the closed menu is read";

  openMenu();
  auto elements = readableMenuElements();
  EXPECT_EQ(elements.size(), 3u) << "the items, and nothing else of the menu";
  for (const char* item : items) {
    ASSERT_TRUE(elements.count(item)) << item;
    QAccessibleInterface* element = elements[item];
    EXPECT_EQ(element->role(), QAccessible::Button) << item;
    // The label inside the row must not be a child element, or the reader would say the name
    // twice.
    EXPECT_EQ(element->childCount(), 0) << item << " reads as its name alone";
    ASSERT_TRUE(element->actionInterface()) << item;
    EXPECT_TRUE(element->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) << item;
  }
  // Pressing one acts as a tap on it.
  elements["设置"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press need not have taken effect when doAction() returns, so the new scene is waited for.
  ASSERT_TRUE(waitUntil([&] { return topScene() == "check"; }));
  // The menu counts as closed before its slide has ended. Its items can still be read until then,
  // hence the pause before they are looked for again.
  EXPECT_FALSE(shell->menu()->isMenuOpen());
  processEvents(400);  // the menu has slid out
  EXPECT_TRUE(readableMenuElements().empty()) << "the menu is read after it closed";
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"did select row: 1"}));
}

TEST_F(NavigationShellTest, NoContainerMeansNoScreenChange) {
  // The menu's table relies on the shell being the key window's root.
  auto loose = std::make_shared<MyMenuTableViewController>();
  // Loads the table, which is needed below although this controller is never shown.
  loose->view();
  show(std::make_shared<ui::ViewController>());
  // Called directly, since a table that is not in the window cannot be tapped. The choice is
  // recorded and its line written even though there is no shell whose screen could change.
  loose->didSelectRowAtIndexPath(*loose->tableView(), {0, 1});
  EXPECT_EQ(loose->selectedMenuItem(), 1);
  EXPECT_EQ(consoleLines(), (std::vector<std::string>{"did select row: 1"}));
}

}  // namespace
