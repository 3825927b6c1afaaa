#pragma once
// One event of the waybill timeline: a bullet, the time, the station and the
// sentence. Made only from the nib "DetailTableViewCell".
#include <memory>

#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

class DetailTableViewCell : public ui::TableViewCell {
 public:
  std::weak_ptr<ui::ImageView> productImage;
  std::weak_ptr<ui::Label> placeLabel;
  std::weak_ptr<ui::Label> timeLabel;
  std::weak_ptr<ui::Label> desLabel;
};
