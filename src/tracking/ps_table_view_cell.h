#pragma once
// The header of one delivery order in the delivery detail screen: its eight
// values, each after its caption. Made only from the nib "PsTableViewCell".
#include <memory>

#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

class PsTableViewCell : public ui::TableViewCell {
 public:
  std::weak_ptr<ui::Label> pdhLabel;     // logistics number
  std::weak_ptr<ui::Label> ydhLabel;     // waybill number
  std::weak_ptr<ui::Label> pdTypeLabel;  // order type
  std::weak_ptr<ui::Label> stationLabel;
  std::weak_ptr<ui::Label> hzsLabel;     // cooperating company
  std::weak_ptr<ui::Label> cphLabel;     // truck number
  std::weak_ptr<ui::Label> jsyLabel;     // driver
  std::weak_ptr<ui::Label> jsydhLabel;   // driver's mobile number
};
