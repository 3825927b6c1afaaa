/*
 * Registers the cell's three labels as outlets and gives each a thin border once the nib is
 * loaded.
 */
#include "tracking/accepted_track_table_view_cell.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(AcceptedTrackTableViewCell,
                  .outlet("numberLabel", &AcceptedTrackTableViewCell::numberLabel)
                  .outlet("timeLabel", &AcceptedTrackTableViewCell::timeLabel)
                  .outlet("desLabel", &AcceptedTrackTableViewCell::desLabel))

void AcceptedTrackTableViewCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  // The outlets are weak, so a label that is not there is passed over.
  for (const auto& outlet : {numberLabel, timeLabel, desLabel}) {
    if (auto label = outlet.lock()) {
      label->setBorderColor(ui::Color::gray());
      label->setBorderWidth(kBorderWidth);
    }
  }
}
