#pragma once
// One step of an acceptance's track: its number, its time and its
// description, each in a box with a thin grey border. Made only from the nib
// "AcceptedTrackTableViewCell", whose height is the row height of the track
// list.
#include <memory>

#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

class AcceptedTrackTableViewCell : public ui::TableViewCell {
 public:
  std::weak_ptr<ui::Label> numberLabel;
  std::weak_ptr<ui::Label> timeLabel;
  std::weak_ptr<ui::Label> desLabel;

  // Gives the three labels their borders.
  void awakeFromNib() override;

  static constexpr double kBorderWidth = 1.0;
};
