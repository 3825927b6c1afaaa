/*
 * Fills the side menu's table and swaps the app's content screen when a row is tapped. Loading
 * selects the row held in selectedMenuItem_; a tap on a different row updates that index, builds
 * the matching scene from the "Main" storyboard and hands it to the side menu's container.
 */
#include "shell/my_menu_table_view_controller.h"

#include "platform/base/console.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/side_menu.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "platform/ui/storyboard.h"

namespace {
const char* const kCellIdentifier = "CELL";
}  // namespace

UI_REGISTER_CLASS(MyMenuTableViewController)

void MyMenuTableViewController::viewDidLoad() {
  TableViewController::viewDidLoad();
  auto table = tableView();
  table->setContentInset({64, 0, 0, 0});
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setBackgroundColor(ui::Color::clear());
  table->setScrollsToTop(false);
  // Keeps the current row highlighted each time the menu appears again.
  setClearsSelectionOnViewWillAppear(false);
  table->selectRowAtIndexPath(ui::IndexPath::forRow(static_cast<int>(selectedMenuItem_), 0), false,
                              ui::TableViewScrollPosition::Middle);
}

std::shared_ptr<ui::TableViewCell> MyMenuTableViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   ui::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCell(kCellIdentifier);
  // The look is set once per new cell; a reused one already has it and needs only its text.
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
    cell->setBackgroundColor(ui::Color::clear());
    cell->setAccessibleAsButton(true);  // a tap on it opens its screen
    cell->textLabel()->setTextColor(ui::Color::darkGray());
    ui::Rect f = cell->frame();
    auto selected = std::make_shared<ui::View>(ui::Rect(0, 0, f.width(), f.height()));
    selected->setBackgroundColor(ui::Color::gray().withAlpha(0.2));
    cell->setSelectedBackgroundView(selected);
  }
  switch (indexPath.row) {
    case 0: cell->textLabel()->setText("首页"); break;
    case 1: cell->textLabel()->setText("设置"); break;
    case 2: cell->textLabel()->setText("关于"); break;
    // Clears the text a reused cell may still carry from another row.
    default: cell->textLabel()->setText(""); break;
  }
  return cell;
}

void MyMenuTableViewController::didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) {
  base::console("did select row: " + std::to_string(indexPath.row));
  // A tap on the current row keeps its screen and state instead of building a new one.
  if (indexPath.row == selectedMenuItem_) return;
  selectedMenuItem_ = indexPath.row;
  // Row 0 gives "homePage", row 1 "check", and any other row "error".
  const char* scene = indexPath.row == 0 ? "homePage" : indexPath.row == 1 ? "check" : "error";
  auto screen = ui::Storyboard::named("Main")->instantiateViewController(scene);
  if (auto container = ui::SideMenu::containerOf(*this)) container->setContent(screen);
}
