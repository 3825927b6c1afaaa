#pragma once
// The history block under a query screen's search button: a dashed divider,
// the caption "最近查询" and a second divider in a row 40 points high, spread
// over the screen width, and under them the table of recent numbers, which
// ends at the bottom edge of the screen's view so that every row can be
// scrolled into sight.
#include <memory>

#include "platform/ui/color.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view.h"

class RecentQueryHeader {
 public:
  // Lays the block out in `view`, 10 points below `anchor` (the search
  // button's frame), and returns its table, showing the rows of the data
  // source and telling the delegate of taps.
  static ui::TableViewPtr layOut(ui::View& view, const ui::Rect& anchor,
                                 const std::shared_ptr<ui::TableViewDataSource>& dataSource,
                                 const std::shared_ptr<ui::TableViewDelegate>& delegate);
  // Makes the table end at the bottom edge of the view (the view's size can
  // change after the block was laid out, e.g. when the screen is pushed).
  static void fitToBottomOf(ui::TableView& table, const ui::View& view);

  static constexpr const char* kCellIdentifier = "cell";
  static constexpr const char* kDivider = "———————";
  static constexpr const char* kCaption = "最近查询";
  static constexpr double kRowGap = 10, kHeight = 40, kCaptionWidth = 55, kGap = 5;
  static ui::Color dividerColor() { return ui::Color::rgba(0.549 / 255, 0.549 / 255, 0.549 / 255, 0.3); }
};
