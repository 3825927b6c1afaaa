#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <vector>

// Pieces of flat landscape and rolling stock shared by the banners. Sizes are
// in points; trains face right and stand with their wheels on `railY`.
namespace scenery {

void sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
void sun(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
void cloud(QPainter& p, const QPointF& centre, qreal size, const QColor& colour);

// A smooth ridge through the given heights (0 = area top, 1 = area bottom),
// spread evenly across the area's width and filled down to its bottom.
void ridge(QPainter& p, const QRectF& area, const std::vector<qreal>& heights,
           const QColor& top, const QColor& bottom);

void pineTree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf);
void roundTree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf);

// Ballast, sleepers and a rail whose top is at railY, from x0 to x1.
void track(QPainter& p, qreal railY, qreal x0, qreal x1);

// Each returns the x where the next vehicle to its left ends (with a coupler gap).
qreal locomotive(QPainter& p, qreal rightX, qreal railY, const QColor& body,
                 const QColor& stripe);
qreal boxcar(QPainter& p, qreal rightX, qreal railY, const QColor& body);
qreal containerFlat(QPainter& p, qreal rightX, qreal railY, const QColor& first,
                    const QColor& second);
qreal tankCar(QPainter& p, qreal rightX, qreal railY, const QColor& body);

// A shipping container seen from its long side.
void container(QPainter& p, const QRectF& box, const QColor& colour);

QColor shade(const QColor& c, int percent);  // >100 lighter, <100 darker

}  // namespace scenery
