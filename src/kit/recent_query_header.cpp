/*
 * Places the block from left to right and top to bottom, each frame starting from the edge of the
 * one before, so a changed width or gap moves all that follows. The table gets its height from
 * fitToBottomOf, both here and on later calls.
 */
#include "kit/recent_query_header.h"

#include <algorithm>

#include "kit/screen_grey.h"
#include "kit/screen_metrics.h"

namespace {

std::shared_ptr<ui::Label> dividerAt(ui::Rect frame) {
  auto divider = std::make_shared<ui::Label>(frame);
  divider->setText(RecentQueryHeader::kDivider);
  divider->setTextAlignment(ui::TextAlignment::Center);
  divider->setTextColor(RecentQueryHeader::dividerColor());
  return divider;
}

}  // namespace

ui::TableViewPtr RecentQueryHeader::layOut(ui::View& view, const ui::Rect& anchor,
                                           const std::shared_ptr<ui::TableViewDataSource>& dataSource,
                                           const std::shared_ptr<ui::TableViewDelegate>& delegate) {
  // An anchor at y = 200 with height 40 gives y0 = 250, so the row ends and the table starts at
  // 290.
  const double y0 = anchor.y() + anchor.height() + kRowGap;
  auto dividerA = dividerAt(ui::Rect(kGap, y0, dividerWidth(), kHeight));

  // On a screen 320 wide the dividers are 122.5 wide: the first spans 5 to 127.5, the caption
  // 132.5 to 187.5 and the second divider 192.5 to 315.
  auto caption = std::make_shared<ui::Label>(ui::Rect(dividerA->frame().maxX() + kGap, y0, kCaptionWidth, kHeight));
  caption->setText(kCaption);
  caption->setFont(ui::Font::systemFont(13));
  caption->setTextAlignment(ui::TextAlignment::Center);

  auto dividerC = dividerAt(ui::Rect(caption->frame().maxX() + kGap, y0, dividerWidth(), kHeight));

  // The height 0 is a placeholder until the next call.
  auto table = std::make_shared<ui::TableView>(ui::Rect(0, dividerC->frame().maxY(), screenWidth(), 0),
                                               ui::TableViewStyle::Plain);
  fitToBottomOf(*table, view);
  // Registered before the data source is set, because its cells are dequeued under this
  // identifier.
  table->registerClass<ui::TableViewCell>(kCellIdentifier);
  table->setBackgroundColor(screenGrey());
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setDataSource(dataSource);
  table->setDelegate(delegate);

  for (ui::ViewPtr v : std::initializer_list<ui::ViewPtr>{dividerA, caption, dividerC, table}) view.addSubview(v);
  return table;
}

// Changes only the height: a view 568 high with the table at y = 290 gives 278, and a view that
// ends above the table gives 0. An unchanged frame is not set again.
void RecentQueryHeader::fitToBottomOf(ui::TableView& table, const ui::View& view) {
  ui::Rect frame = table.frame();
  frame.size.height = std::max(0.0, view.bounds().height() - frame.y());
  if (frame != table.frame()) table.setFrame(frame);
}
