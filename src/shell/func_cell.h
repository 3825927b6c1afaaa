#pragma once
// A grid cell holding one function button; kept for storyboards and nibs
// that name it (the home grid itself is made of plain buttons).
#include <memory>

#include "platform/ui/button.h"
#include "platform/ui/collection_view_cell.h"

class FuncCell : public ui::CollectionViewCell {
 public:
  explicit FuncCell(ui::Rect frame = {}) : ui::CollectionViewCell(frame) {}

  std::weak_ptr<ui::Button> funcImg;
};
