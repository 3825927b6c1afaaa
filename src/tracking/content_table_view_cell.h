#pragma once
// One track of a delivery order: its link, status, time and information.
// Made only from the nib "contentTableViewCell".
#include <memory>

#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

class contentTableViewCell : public ui::TableViewCell {
 public:
  std::weak_ptr<ui::Label> timeLabel;     // "finishTime"
  std::weak_ptr<ui::Label> contentLabel;  // "linkName"
  std::weak_ptr<ui::Label> peopleLabel;   // "info"
  std::weak_ptr<ui::Label> statusLabel;   // "error"
};
