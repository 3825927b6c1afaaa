#pragma once
#include <QPainter>

// The nine home-grid icons: a coloured rounded square with a white glyph,
// drawn over the whole 48 x 48 point canvas. `index` is 1 to 9, the grid tag.
namespace grid_icon_art {

constexpr int kSize = 48;
constexpr int kCount = 9;

void draw(QPainter& p, int index);

}  // namespace grid_icon_art
