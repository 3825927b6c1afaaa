/*
 * Draws landscape pieces and side views of rail vehicles with plain QPainter fills. The vehicle
 * functions share one scheme: they subtract their length from rightX, let chassis draw the running
 * gear, build the body upwards from bodyBottom, and return the right edge for the next vehicle, so
 * a train is laid out by passing one result into the next call. Pen and brush changes are not
 * undone, so callers must set their own afterwards.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace scenery {
namespace {

constexpr qreal kWheelRadius = 2.6;
constexpr qreal kCouplerGap = 2.5;
const QColor kWheel(0x3A, 0x40, 0x4A);
const QColor kUnderframe(0x4A, 0x50, 0x5A);

// The centres sit one radius above railY, so the wheels touch the rail. An offset of 3.2 to either
// side leaves 1.2 between the two 5.2-wide wheels.
void wheelPair(QPainter& p, qreal centreX, qreal railY) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWheel);
  p.drawEllipse(QPointF(centreX - 3.2, railY - kWheelRadius), kWheelRadius, kWheelRadius);
  p.drawEllipse(QPointF(centreX + 3.2, railY - kWheelRadius), kWheelRadius, kWheelRadius);
  p.setBrush(QColor(0x9A, 0xA3, 0xAD));
  p.drawEllipse(QPointF(centreX - 3.2, railY - kWheelRadius), 0.9, 0.9);
  p.drawEllipse(QPointF(centreX + 3.2, railY - kWheelRadius), 0.9, 0.9);
}

// Underframe, bogies and couplers of a vehicle spanning [left, right].
void chassis(QPainter& p, qreal left, qreal right, qreal railY) {
  const qreal frameTop = railY - kWheelRadius * 2 - 2.2;
  p.setPen(Qt::NoPen);
  p.setBrush(kUnderframe);
  p.drawRect(QRectF(left, frameTop, right - left, 2.2));
  // Couplers reach 1.45 out from either end, just past the middle of the 2.5 gap, so those of
  // neighbouring vehicles overlap by 0.4. The 0.2 inside the frame hides the seam.
  p.drawRect(QRectF(left - kCouplerGap / 2 - 0.2, frameTop + 0.5, kCouplerGap / 2 + 0.4, 1.2));
  p.drawRect(QRectF(right - 0.2, frameTop + 0.5, kCouplerGap / 2 + 0.4, 1.2));
  wheelPair(p, left + 7.5, railY);
  wheelPair(p, right - 7.5, railY);
}

// Same height as frameTop in chassis: a railY of 100 gives 92.6. Change both together, or bodies
// float above the underframe or sink into it.
qreal bodyBottom(qreal railY) { return railY - kWheelRadius * 2 - 2.2; }

}  // namespace

// QColor::darker takes an inverse factor, so 80 becomes darker(125), which divides the brightness
// by 1.25. The integer division drops the fraction (88 gives 113), and percent must be above 0.
QColor shade(const QColor& c, int percent) {
  return percent >= 100 ? c.lighter(percent) : c.darker(10000 / percent);
}

void sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(area, g);
}

void sun(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  QRadialGradient glow(centre, radius * 2.6);
  QColor halo = colour;
  halo.setAlpha(90);
  glow.setColorAt(0, halo);
  // The same colour at alpha 0, so the halo fades out without a shift in hue.
  halo.setAlpha(0);
  glow.setColorAt(1, halo);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 2.6, radius * 2.6);
  p.setBrush(colour);
  p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter& p, const QPointF& c, qreal s, const QColor& colour) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);  // overlapping puffs make one shape
  path.addRoundedRect(QRectF(c.x() - s * 1.6, c.y() - s * 0.1, s * 3.2, s * 0.7), s * 0.35,
                      s * 0.35);
  path.addEllipse(QPointF(c.x() - s * 0.7, c.y()), s * 0.55, s * 0.55);
  path.addEllipse(QPointF(c.x() + 0.1 * s, c.y() - s * 0.25), s * 0.8, s * 0.8);
  path.addEllipse(QPointF(c.x() + s * 0.95, c.y() + s * 0.05), s * 0.5, s * 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path.simplified());
}

void ridge(QPainter& p, const QRectF& area, const std::vector<qreal>& heights,
           const QColor& top, const QColor& bottom) {
  // A single height spans no width, and the step below would divide by zero.
  if (heights.size() < 2) return;
  const qreal step = area.width() / qreal(heights.size() - 1);
  auto at = [&](std::size_t i) {
    return QPointF(area.left() + step * qreal(i), area.top() + area.height() * heights[i]);
  };
  QPainterPath path(at(0));
  for (std::size_t i = 1; i < heights.size(); ++i) {
    const QPointF a = at(i - 1), b = at(i);
    // Both control points share the middle x and take the y of their nearer end. The curve is
    // therefore level at the given heights, joins without a kink and stays between the two
    // neighbours.
    const qreal mid = (a.x() + b.x()) / 2;
    path.cubicTo(QPointF(mid, a.y()), QPointF(mid, b.y()), b);
  }
  path.lineTo(area.bottomRight());
  path.lineTo(area.bottomLeft());
  path.closeSubpath();
  // The blend spans the area, not the ridge, so a low ridge starts part of the way into it.
  QLinearGradient g(QPointF(0, area.top()), QPointF(0, area.bottom()));
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

void pineTree(QPainter& p, const QPointF& base, qreal h, const QColor& leaf) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x7A, 0x5A, 0x3C));
  // The trunk reaches up to 0.2 h while the crown starts at 0.15 h, so the overlap hides the
  // joint.
  p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.2, h * 0.1, h * 0.2));
  QPolygonF crown;
  crown << QPointF(base.x(), base.y() - h) << QPointF(base.x() + h * 0.28, base.y() - h * 0.15)
        << QPointF(base.x() - h * 0.28, base.y() - h * 0.15);
  p.setBrush(leaf);
  p.drawPolygon(crown);
  QPolygonF light;
  light << QPointF(base.x(), base.y() - h) << QPointF(base.x() + h * 0.28, base.y() - h * 0.15)
        << QPointF(base.x(), base.y() - h * 0.15);
  // The right half of the crown is painted again at 88 percent as a shaded side.
  p.setBrush(shade(leaf, 88));
  p.drawPolygon(light);
}

void roundTree(QPainter& p, const QPointF& base, qreal h, const QColor& leaf) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x7A, 0x5A, 0x3C));
  p.drawRect(QRectF(base.x() - h * 0.06, base.y() - h * 0.4, h * 0.12, h * 0.4));
  p.setBrush(leaf);
  // Centre 0.66 h plus half-height 0.34 h puts the top of the crown at exactly h; its lower end at
  // 0.32 h covers the trunk's end at 0.4 h.
  p.drawEllipse(QPointF(base.x(), base.y() - h * 0.66), h * 0.3, h * 0.34);
  p.setBrush(shade(leaf, 115));
  p.drawEllipse(QPointF(base.x() - h * 0.09, base.y() - h * 0.74), h * 0.13, h * 0.15);
}

void track(QPainter& p, qreal railY, qreal x0, qreal x1) {
  p.setPen(Qt::NoPen);
  QPolygonF ballast;
  ballast << QPointF(x0, railY + 1.2) << QPointF(x1, railY + 1.2) << QPointF(x1, railY + 6.5)
          << QPointF(x0, railY + 6.5);
  QLinearGradient g(QPointF(0, railY), QPointF(0, railY + 6.5));
  g.setColorAt(0, QColor(0xB9, 0xAE, 0x9C));
  g.setColorAt(1, QColor(0x93, 0x88, 0x78));
  p.setBrush(g);
  p.drawPolygon(ballast);
  p.setBrush(QColor(0x6E, 0x55, 0x40));
  // Sleepers start before x1 but are not cut off there: from 0 to 100 the last one starts at 97
  // and ends at 100.4.
  for (qreal x = x0 + 1; x < x1; x += 6) p.drawRect(QRectF(x, railY + 1.6, 3.4, 1.8));
  p.setBrush(QColor(0x5C, 0x63, 0x6E));
  // Painted after the ballast, so that the rail covers its top 0.4.
  p.drawRect(QRectF(x0, railY, x1 - x0, 1.6));
  p.setBrush(QColor(0xC9, 0xCF, 0xD6));
  p.drawRect(QRectF(x0, railY, x1 - x0, 0.5));
}

// The nose is at rightX. A rightX of 200 puts the tail at 148 and returns 145.5.
qreal locomotive(QPainter& p, qreal rightX, qreal railY, const QColor& body,
                 const QColor& stripe) {
  const qreal length = 52, height = 19;
  const qreal left = rightX - length;
  const qreal bottom = bodyBottom(railY);
  chassis(p, left, rightX, railY);
  QPainterPath shell;
  shell.moveTo(left, bottom);
  shell.lineTo(left, bottom - height + 2);
  shell.quadTo(left, bottom - height, left + 2, bottom - height);
  shell.lineTo(rightX - 11, bottom - height);
  shell.cubicTo(QPointF(rightX - 4, bottom - height), QPointF(rightX, bottom - 8),
                QPointF(rightX, bottom - 3));
  shell.lineTo(rightX, bottom);
  shell.closeSubpath();
  QLinearGradient g(QPointF(0, bottom - height), QPointF(0, bottom));
  g.setColorAt(0, shade(body, 112));
  g.setColorAt(1, shade(body, 92));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(shell);
  p.save();
  // The stripes are full-length rectangles, and the clip trims them to the curve of the nose. It
  // must be lifted before the roof box, which lies outside the shell.
  p.setClipPath(shell);
  p.setBrush(stripe);
  p.drawRect(QRectF(left, bottom - 7.2, length, 2.4));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(QRectF(left, bottom - 4.6, length, 0.8));
  p.restore();
  // Cab window, side windows and a headlight.
  p.setBrush(QColor(0x1F, 0x3B, 0x57));
  QPainterPath window;
  window.moveTo(rightX - 11.5, bottom - height + 2.4);
  window.cubicTo(QPointF(rightX - 6, bottom - height + 2.4), QPointF(rightX - 3.2, bottom - 13.5),
                 QPointF(rightX - 2.6, bottom - 11));
  window.lineTo(rightX - 11.5, bottom - 11);
  window.closeSubpath();
  p.drawPath(window);
  // The last side window ends 35.5 from the tail, clear of the cab window, which starts at 40.5.
  for (int i = 0; i < 4; ++i)
    p.drawRoundedRect(QRectF(left + 4 + i * 8.5, bottom - height + 3.5, 6, 4.5), 1, 1);
  p.setBrush(QColor(0xFF, 0xF4, 0xC2));
  p.drawEllipse(QPointF(rightX - 1.6, bottom - 4.5), 1.1, 1.1);
  p.setBrush(shade(body, 80));
  p.drawRect(QRectF(left + 16, bottom - height - 1.6, 14, 1.6));
  return left - kCouplerGap;
}

qreal boxcar(QPainter& p, qreal rightX, qreal railY, const QColor& body) {
  const qreal length = 40, height = 16;
  const qreal left = rightX - length;
  const qreal bottom = bodyBottom(railY);
  chassis(p, left, rightX, railY);
  const QRectF box(left, bottom - height, length, height);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, shade(body, 110));
  g.setColorAt(1, shade(body, 94));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(box, 1, 1);
  p.setBrush(shade(body, 80));
  p.drawRect(QRectF(left, bottom - height, length, 1.2));
  QPen rib(shade(body, 88), 0.5);
  p.setPen(rib);
  for (qreal x = left + 4; x < rightX - 2; x += 4) {
    // Leaves out the ribs at 16, 20 and 24, because the door takes up 14.5 to 25.5. The line at 20
    // then splits the door in two.
    if (x > left + 14 && x < left + 26) continue;
    p.drawLine(QPointF(x, bottom - height + 2), QPointF(x, bottom - 1));
  }
  p.setPen(QPen(shade(body, 75), 0.6));
  p.setBrush(shade(body, 104));
  p.drawRect(QRectF(left + 14.5, bottom - height + 2, 11, height - 3));
  p.drawLine(QPointF(left + 20, bottom - height + 2), QPointF(left + 20, bottom - 1));
  return left - kCouplerGap;
}

void container(QPainter& p, const QRectF& box, const QColor& colour) {
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, shade(colour, 112));
  g.setColorAt(1, shade(colour, 95));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(box);
  p.setPen(QPen(shade(colour, 84), 0.45));
  // Sixteen panels on a wide box, but never closer than 1.8, so the ribs of a small one stay
  // apart: a width of 20.6 uses 1.8, a width of 40 uses 2.5.
  const qreal step = qMax(1.8, box.width() / 16);
  // Stopping half a step early keeps the last rib off the right-hand post.
  for (qreal x = box.left() + step; x < box.right() - step * 0.5; x += step)
    p.drawLine(QPointF(x, box.top() + 1), QPointF(x, box.bottom() - 1));
  p.setPen(Qt::NoPen);
  p.setBrush(shade(colour, 76));
  p.drawRect(QRectF(box.left(), box.top(), box.width(), 0.8));
  p.drawRect(QRectF(box.left(), box.bottom() - 0.8, box.width(), 0.8));
  p.drawRect(QRectF(box.left(), box.top(), 0.9, box.height()));
  p.drawRect(QRectF(box.right() - 0.9, box.top(), 0.9, box.height()));
}

qreal containerFlat(QPainter& p, qreal rightX, qreal railY, const QColor& first,
                    const QColor& second) {
  const qreal length = 44;
  const qreal left = rightX - length;
  const qreal bottom = bodyBottom(railY);
  chassis(p, left, rightX, railY);
  p.setPen(Qt::NoPen);
  p.setBrush(kUnderframe);
  p.drawRect(QRectF(left, bottom - 1.4, length, 1.4));
  // Two boxes of 20.6, with 1 at either end and 0.8 between them, fill the length of 44. The first
  // is the one at the rear.
  container(p, QRectF(left + 1, bottom - 14.4, 20.6, 13), first);
  container(p, QRectF(left + 22.4, bottom - 14.4, 20.6, 13), second);
  return left - kCouplerGap;
}

qreal tankCar(QPainter& p, qreal rightX, qreal railY, const QColor& body) {
  const qreal length = 40;
  const qreal left = rightX - length;
  const qreal bottom = bodyBottom(railY);
  chassis(p, left, rightX, railY);
  const QRectF tank(left + 0.5, bottom - 14, length - 1, 12.5);
  // A light top, the plain colour at 45 percent and a dark bottom make the flat shape read as a
  // cylinder.
  QLinearGradient g(tank.topLeft(), tank.bottomLeft());
  g.setColorAt(0, shade(body, 125));
  g.setColorAt(0.45, body);
  g.setColorAt(1, shade(body, 80));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(tank, 6, 6);
  p.setBrush(kUnderframe);
  // The tank ends 1.5 above the frame, so supports 2 high overlap it by 0.5 and leave no gap.
  p.drawRect(QRectF(left + 3, bottom - 2, 3, 2));
  p.drawRect(QRectF(rightX - 6, bottom - 2, 3, 2));
  p.setBrush(shade(body, 85));
  p.drawRect(QRectF(left + length / 2 - 3, bottom - 16, 6, 2.2));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawRect(QRectF(left + 6, bottom - 8.6, length - 12, 1.1));
  return left - kCouplerGap;
}

}  // namespace scenery
