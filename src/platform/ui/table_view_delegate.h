#pragma once
// What a table asks of its delegate (row and header heights, header views)
// and tells it (selections, and everything a scroll view's delegate hears).
#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/scroll_view_delegate.h"

namespace ui {

class TableView;
class View;

class TableViewDelegate : public virtual ScrollViewDelegate {
 public:
  // By default the table's rowHeight.
  virtual double heightForRowAtIndexPath(TableView& tableView, IndexPath indexPath);
  // By default the table's sectionHeaderHeight.
  virtual double heightForHeaderInSection(TableView& tableView, int section);
  // The view over a section's header area; none by default.
  virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int section);
  // The user tapped a row; the table has selected it.
  virtual void didSelectRowAtIndexPath(TableView& tableView, IndexPath indexPath) {}
};

}  // namespace ui
