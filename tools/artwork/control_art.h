#pragma once
#include <QPainter>

// Small control pictures, each drawn over its whole canvas (sizes in points).
namespace control_art {

void backChevron(QPainter& p);      // 25 x 25: navigation-bar back arrow
void menuLines(QPainter& p);        // 25 x 25: three-line menu glyph
void timelineBullet(QPainter& p);   // 20 x 20: bullet of an ordinary timeline row
void latestBullet(QPainter& p);     // 20 x 20: bullet of the latest timeline row
void checkBoxOff(QPainter& p);      // 22 x 22: unticked box
void checkBoxOn(QPainter& p);       // 22 x 22: ticked box
void codePlaceholder(QPainter& p);  // 100 x 40: code image before the first code

}  // namespace control_art
