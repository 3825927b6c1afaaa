/*
 * Loads a table for a screen and connects the screen to it as data source and delegate. The table
 * is the scene's own view, a new one placed inside the scene's view, or a new one that becomes the
 * view.
 */
#include "platform/ui/table_view_controller.h"

#include "platform/ui/screen.h"

namespace ui {

TableViewController::TableViewController(TableViewStyle style) : style_(style) {}

std::shared_ptr<TableView> TableViewController::tableView() {
  // Asking for the view runs loadView if needed, which sets table_.
  view();
  return table_;
}

void TableViewController::loadView() {
  if (sceneViewLoader) {
    ViewController::loadView();
    table_ = std::dynamic_pointer_cast<TableView>(ViewController::view());
  }
  if (!table_) {
    table_ = std::make_shared<TableView>(Screen::main().bounds(), style_);
    if (auto v = isViewLoaded() ? ViewController::view() : nullptr) {
      // A scene view that is no table: the table fills it.
      table_->setFrame(v->bounds());
      v->addSubview(table_);
    } else {
      setView(table_);
    }
  }
  auto self = std::static_pointer_cast<TableViewController>(shared_from_this());
  // The table holds both weakly, so the screen owning its table makes no ownership cycle.
  table_->setDataSource(self);
  table_->setDelegate(self);
}

void TableViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  if (!clearsSelection_ || !table_) return;
  if (auto selected = table_->indexPathForSelectedRow()) table_->deselectRowAtIndexPath(*selected, animated);
}

std::shared_ptr<TableViewCell> TableViewController::cellForRowAtIndexPath(TableView&, IndexPath) {
  return std::make_shared<TableViewCell>();
}

}  // namespace ui
