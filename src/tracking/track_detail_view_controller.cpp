/*
 * Shows the steps in List as a plain table of numbered rows. viewDidLoad sizes the table, makes
 * this object its delegate and data source and registers the cell nib; the table then asks for the
 * row count and the cells, both answered from List. List has to be filled before that, since
 * nothing here reloads the table.
 */
#include "tracking/track_detail_view_controller.h"

#include <string>

#include "kit/record_value.h"
#include "platform/ui/nib.h"
#include "platform/ui/screen.h"
#include "tracking/accepted_track_table_view_cell.h"

TrackDetailViewController::TrackDetailViewController()
    : TracktableView(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)) {}

void TrackDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::white());
  // The table fills the screen below the status bar; its rows start below
  // the navigation bar, which lies over its top.
  TracktableView->setFrame(ui::Screen::main().applicationFrame());
  TracktableView->setContentInset({ui::Screen::kNavigationBarHeight, 0, 0, 0});
  auto self = ui::shared(this);
  TracktableView->setDelegate(self);
  TracktableView->setDataSource(self);
  TracktableView->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto nib = ui::Nib::named(kNibName);
  TracktableView->registerNib(nib, kCellIdentifier);
  // One cell is made from the nib just to read its height, so a changed nib changes the rows
  // without a constant here.
  TracktableView->setRowHeight(nib->instantiate()->frame().height());
  navigationItem().setTitle(kTitle);
  view()->addSubview(TracktableView);
}

void TrackDetailViewController::didReceiveMemoryWarning() { ViewController::didReceiveMemoryWarning(); }

int TrackDetailViewController::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(List.size()); }

std::shared_ptr<ui::TableViewCell> TrackDetailViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   ui::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCell(kCellIdentifier, indexPath);
  // A tap on a step does nothing, and shows nothing either.
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto row = std::dynamic_pointer_cast<AcceptedTrackTableViewCell>(cell);
  // The sign is tested before the cast, because -1 as std::size_t would be a huge number.
  if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= List.size()) return cell;
  const StringRecord& step = List[static_cast<std::size_t>(indexPath.row)];
  // Rows count from 0, the numbers shown from 1: row 0 reads "1". A label that is gone is skipped.
  if (auto l = row->numberLabel.lock()) l->setText(std::to_string(indexPath.row + 1));
  if (auto l = row->desLabel.lock()) l->setText(recordValue(step, "ms"));
  if (auto l = row->timeLabel.lock()) l->setText(recordValue(step, "sj"));
  return cell;
}
