#pragma once
// One record of a demand number: a bullet, the time and the state text. Made
// only from the nib "SJDetailTableViewCell".
#include <memory>

#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view_cell.h"

class SJDetailTableViewCell : public ui::TableViewCell {
 public:
  std::weak_ptr<ui::ImageView> productImage;
  std::weak_ptr<ui::Label> timeLabel;
  std::weak_ptr<ui::Label> desLabel;
};
