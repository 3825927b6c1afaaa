/*
 * Draws small control glyphs from fixed point coordinates, each within the canvas size its caller
 * has prepared. Every function sets the pen and brush it needs first, so the pictures do not
 * depend on the order of calls. Backgrounds are left untouched except in codePlaceholder.
 */
#include "control_art.h"

namespace control_art {
namespace {

const QColor kTint(0x00, 0x7A, 0xFF);  // the navigation bar's tint
const QColor kGrey(0xC7, 0xC7, 0xCC);
const QColor kGreen(0x34, 0xC7, 0x59);

QPen line(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void backChevron(QPainter& p) {
  p.setPen(line(kTint, 2.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(15.5, 5), QPointF(8, 12.5), QPointF(15.5, 20)}));
}

void menuLines(QPainter& p) {
  p.setPen(line(kTint, 2.2));
  for (qreal y : {7.0, 12.5, 18.0}) p.drawLine(QPointF(4.5, y), QPointF(20.5, y));
}

void timelineBullet(QPainter& p) {
  const QPointF c(10, 10);
  p.setPen(QPen(kGrey, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 5.5, 5.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kGrey);
  p.drawEllipse(c, 2.5, 2.5);
}

void latestBullet(QPainter& p) {
  const QPointF c(10, 10);
  // A copy, so that the lower alpha applies to the halo and not to the shared green.
  QColor halo = kGreen;
  halo.setAlpha(64);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, 9, 9);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(kGreen);
  p.drawEllipse(c, 5.6, 5.6);
}

void checkBoxOff(QPainter& p) {
  p.setPen(QPen(kGrey, 1.5));
  // Half of the 1.5 outline falls outside the rectangle, so the box covers 2 to 20, the same
  // square as checkBoxOn, and does not jump when ticked.
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(2.75, 2.75, 16.5, 16.5), 3.5, 3.5);
}

void checkBoxOn(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kTint);
  p.drawRoundedRect(QRectF(2, 2, 18, 18), 4, 4);
  p.setPen(line(Qt::white, 2.2));
  p.drawPolyline(QPolygonF({QPointF(6.5, 11.2), QPointF(9.6, 14.3), QPointF(15.6, 7.8)}));
}

void codePlaceholder(QPainter& p) {
  p.fillRect(QRectF(0, 0, 100, 40), QColor(0xEF, 0xEF, 0xF4));
  // Keeps the straight border sharp. The hint stays off afterwards, so anything drawn later with
  // this painter would have jagged edges.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kGrey, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0, 0, 99, 39));
}

}  // namespace control_art
