/*
 * Connects the stored list of numbers, the history table and the number field. Each reload makes
 * the table ask for its row count, which rereads the list into hirstyArray; cells read the stored
 * list again, and taps use hirstyArray. Nothing is passed to the table directly, so a newly
 * remembered number shows up only after a reload.
 */
#include "kit/query_screen.h"

#include "kit/recent_query_header.h"
#include "kit/screen_grey.h"

QueryScreen::QueryScreen(std::string historyKey) : recentQueries_(std::move(historyKey)) {}

void QueryScreen::layOutRecentQueryHeader(const std::weak_ptr<ui::View>& below,
                                          const std::weak_ptr<ui::TextField>& numberField) {
  numberField_ = numberField;
  // Without an anchor the empty rectangle puts the header row at y = 10, which is just the row
  // gap.
  auto anchor = below.lock();
  auto self = ui::shared(this);
  hirstyTableView = RecentQueryHeader::layOut(*view(), anchor ? anchor->frame() : ui::Rect(), self, self);
}

void QueryScreen::viewWillAppear(bool animated) {
  InputScreen::viewWillAppear(animated);
  // The table is null until layOutRecentQueryHeader has run.
  if (!hirstyTableView) return;
  RecentQueryHeader::fitToBottomOf(*hirstyTableView, *view());
  hirstyTableView->reloadData();
}

int QueryScreen::numberOfRowsInSection(ui::TableView&, int) {
  auto stored = recentQueries_.entries();
  if (!stored) return 0;
  hirstyArray = std::move(*stored);
  return static_cast<int>(hirstyArray.size());
}

std::shared_ptr<ui::TableViewCell> QueryScreen::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                       ui::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCell(RecentQueryHeader::kCellIdentifier, indexPath);
  // A row outside the stored list, or a null entry in it, shows as an empty label.
  auto stored = recentQueries_.entries();
  std::string number;
  if (stored && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < stored->size())
    number = (*stored)[static_cast<std::size_t>(indexPath.row)].value_or("");
  auto label = cell->textLabel();
  // Set even when empty, because a reused cell still holds the text of its earlier row.
  label->setText(number);
  label->setFont(ui::Font::systemFont(15));
  cell->setBackgroundColor(screenGrey());
  return cell;
}

void QueryScreen::didSelectRowAtIndexPath(ui::TableView& tableView, ui::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  // The sign is tested before the cast, since a negative row would turn into a huge index.
  if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= hirstyArray.size()) return;
  if (auto field = numberField_.lock()) field->setText(hirstyArray[static_cast<std::size_t>(indexPath.row)].value_or(""));
}
