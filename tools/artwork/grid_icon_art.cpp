/*
 * Draws one of the grid icons by its 1-based index: a coloured gradient tile with a white glyph
 * and a soft shadow on it. The glyph is first painted in white and black on a separate layer,
 * because painting black straight onto the tile would show as black and not as a hole.
 * keepWhiteOnly() then turns brightness into opacity, and draw() lays a tinted copy down as the
 * shadow before the glyph itself. Glyph functions must therefore keep to white, black and
 * translucent white.
 */
#include "grid_icon_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

namespace grid_icon_art {
namespace {

constexpr qreal kStroke = 2.4;
// Glyphs are drawn in white on a layer of their own; kCut paints holes into
// that layer, so that the tile's gradient shows through the details.
const QColor kGlyph = Qt::white;
// Black has a red value of 0, which keepWhiteOnly() turns into full transparency.
const QColor kCut = Qt::black;

struct Tile {
  QColor light;
  QColor dark;
};

// Tile colours by grid tag, top-left to bottom-right.
const std::array<Tile, kCount> kTiles = {{
    {QColor(0xFF, 0x9A, 0x4D), QColor(0xF2, 0x6A, 0x2A)},  // shipping request
    {QColor(0x2E, 0xD1, 0xB3), QColor(0x12, 0xA0, 0x88)},  // acceptance track
    {QColor(0x5A, 0xA8, 0xFF), QColor(0x2F, 0x7B, 0xEA)},  // cargo query
    {QColor(0x7D, 0x8B, 0xFF), QColor(0x50, 0x5C, 0xD8)},  // car and container
    {QColor(0xB3, 0x7F, 0xFF), QColor(0x85, 0x4A, 0xE6)},  // freight products
    {QColor(0xFF, 0x6F, 0x73), QColor(0xE5, 0x3E, 0x4A)},  // regional express
    {QColor(0xFF, 0xC1, 0x3D), QColor(0xF2, 0x96, 0x0A)},  // prices
    {QColor(0x5C, 0xDB, 0x74), QColor(0x2A, 0xB5, 0x4B)},  // delivery
    {QColor(0x45, 0xC8, 0xF2), QColor(0x16, 0x9D, 0xD6)},  // notices
}};

QPen line(const QColor& colour, qreal width = kStroke) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void tile(QPainter& p, const Tile& t) {
  QLinearGradient g(QPointF(0, 0), QPointF(kSize, kSize));
  g.setColorAt(0, t.light);
  g.setColorAt(1, t.dark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, kSize, kSize), 11, 11);
  // A soft sheen over the upper half.
  QLinearGradient sheen(QPointF(0, 0), QPointF(0, kSize / 2.0));
  sheen.setColorAt(0, QColor(255, 255, 255, 40));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sheen);
  p.drawRoundedRect(QRectF(0, 0, kSize, kSize), 11, 11);
}

// A parcel with an arrow leaving it.
void parcel(QPainter& p) {
  // The body comes first, then the cuts for the tape and label, and last the arrow in white. A cut
  // only affects what is already on the layer.
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(11, 19, 21, 18), 2.2, 2.2);
  p.setBrush(kCut);
  p.drawRect(QRectF(19.5, 19, 4, 7));
  p.setPen(line(kCut, 1.6));
  p.drawLine(QPointF(15, 32.5), QPointF(20, 32.5));
  p.setPen(line(kGlyph, 2.6));
  p.drawLine(QPointF(27, 16), QPointF(37, 10));
  p.drawPolyline(QPolygonF({QPointF(31, 9.2), QPointF(37, 10), QPointF(35.2, 15.6)}));
}

// A winding route with stops along it and a pin at its end.
void route(QPainter& p) {
  // The curve ends at (34, 21), just under the pin's tip at (34, 20).
  QPainterPath path(QPointF(12.5, 35));
  path.cubicTo(QPointF(30, 35), QPointF(17, 22), QPointF(34, 21));
  p.setPen(line(kGlyph, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawEllipse(QPointF(12.5, 35), 3.6, 3.6);
  // The middle stop is computed from the path, so it stays on the curve if the control points
  // change.
  p.drawEllipse(path.pointAtPercent(0.5), 2.8, 2.8);
  p.setBrush(kCut);
  p.drawEllipse(QPointF(12.5, 35), 1.4, 1.4);
  // Pin.
  QPainterPath pin;
  pin.moveTo(34, 20);
  pin.cubicTo(QPointF(31, 16), QPointF(28.5, 13.5), QPointF(28.5, 11));
  // Starts at the left of the circle and sweeps clockwise over the top to its right side, as
  // negative angles do in Qt. Both ends meet the curves that lead to the tip.
  pin.arcTo(QRectF(28.5, 5.5, 11, 11), 180, -180);
  pin.cubicTo(QPointF(39.5, 13.5), QPointF(37, 16), QPointF(34, 20));
  p.setBrush(kGlyph);
  p.drawPath(pin);
  p.setBrush(kCut);
  p.drawEllipse(QPointF(34, 11), 2.1, 2.1);
}

// A box under a magnifying glass.
void magnifier(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(10, 14, 20, 18), 2, 2);
  p.setBrush(kCut);
  p.drawRect(QRectF(18, 14, 4, 6));
  // Lens over the box's corner: a ring that hides what lies beneath.
  const QPointF c(29, 29);
  // The cut disc has radius 8.6 while the ring reaches 6.6 + 1.3 = 7.9, which leaves a gap of 0.7
  // between lens and box.
  p.setBrush(kCut);
  p.drawEllipse(c, 8.6, 8.6);
  p.setPen(line(kGlyph, 2.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 6.6, 6.6);
  p.setPen(line(kGlyph, 3.6));
  p.drawLine(QPointF(34, 34), QPointF(38.5, 38.5));
  // Translucent white over the cut area ends up as a partly transparent glint. Arc angles are in
  // sixteenths of a degree, hence the factor 16.
  p.setPen(line(QColor(255, 255, 255, 150), 1.4));
  p.drawArc(QRectF(c.x() - 3.8, c.y() - 3.8, 7.6, 7.6), 100 * 16, 70 * 16);
}

// A boxcar on two bogies.
void freightCar(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(8, 14, 32, 17), 2, 2);
  // Half a point below the body, so the tile shows between the two as a thin line.
  p.drawRect(QRectF(6, 31.5, 36, 2.4));
  p.setBrush(kCut);
  p.drawRect(QRectF(19, 17, 10, 11.5));
  p.setBrush(kGlyph);
  // White again inside the doorway just cut, so it reads as the join between two doors.
  p.drawRect(QRectF(23.4, 17, 1.2, 11.5));
  p.setPen(line(kCut, 1.2));
  for (qreal x : {12.0, 15.5, 32.5, 36.0}) p.drawLine(QPointF(x, 17), QPointF(x, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  for (qreal x : {12.5, 18.0, 30.0, 35.5}) p.drawEllipse(QPointF(x, 37), 2.7, 2.7);
  p.setBrush(kCut);
  for (qreal x : {12.5, 18.0, 30.0, 35.5}) p.drawEllipse(QPointF(x, 37), 0.9, 0.9);
}

// Boxes stacked in a pyramid.
void goods(QPainter& p) {
  // The upper box is centred on x = 24, above the one-point gap between the lower two, and stays
  // one point clear of them.
  const QRectF boxes[] = {QRectF(9, 25, 14.5, 13), QRectF(24.5, 25, 14.5, 13),
                          QRectF(16.75, 11, 14.5, 13)};
  for (const QRectF& b : boxes) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGlyph);
    p.drawRoundedRect(b, 1.6, 1.6);
    p.setBrush(kCut);
    p.drawRect(QRectF(b.center().x() - 1.6, b.top(), 3.2, 4.5));
  }
}

// A streamlined train with speed lines.
void fastTrain(QPainter& p) {
  // The nose points right. Windows and the stripe are cut out of the finished body, while the
  // speed lines and the rail lie outside it.
  QPainterPath body;
  body.moveTo(15, 34);
  body.lineTo(15, 17);
  body.quadTo(15, 14, 18, 14);
  body.lineTo(28, 14);
  body.cubicTo(QPointF(36, 14), QPointF(41, 24), QPointF(41, 31));
  body.quadTo(41, 34, 38, 34);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawPath(body);
  p.setBrush(kCut);
  QPainterPath window;
  window.moveTo(28, 17.5);
  window.cubicTo(QPointF(33, 17.5), QPointF(35.5, 21), QPointF(36.6, 24.5));
  window.lineTo(28, 24.5);
  window.closeSubpath();
  p.drawPath(window);
  p.drawRoundedRect(QRectF(18.5, 18, 6.5, 5.5), 1, 1);
  p.drawRect(QRectF(15, 28, 26, 1.6));
  p.setPen(line(kGlyph, 2.2));
  p.drawLine(QPointF(6, 20), QPointF(11, 20));
  p.drawLine(QPointF(4, 25), QPointF(11, 25));
  p.drawLine(QPointF(7, 30), QPointF(11, 30));
  p.drawLine(QPointF(12, 38.5), QPointF(40, 38.5));
}

// A price tag with the yuan sign.
void priceTag(QPainter& p) {
  QPainterPath tag;
  tag.moveTo(24, 8.5);
  tag.lineTo(37, 8.5);
  tag.quadTo(39.5, 8.5, 39.5, 11);
  tag.lineTo(39.5, 24);
  tag.lineTo(24.5, 39);
  tag.quadTo(23, 40.5, 21.5, 39);
  tag.lineTo(9, 26.5);
  tag.quadTo(7.5, 25, 9, 23.5);
  tag.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawPath(tag);
  p.setBrush(kCut);
  p.drawEllipse(QPointF(33.5, 14.5), 2.2, 2.2);
  // The yuan sign, drawn with strokes so that it does not depend on a font.
  p.setPen(line(kCut, 2.0));
  // The point where the arms of the sign meet the stem; every stroke is relative to it, so the
  // sign moves as a whole.
  const QPointF c(22.5, 26);
  p.drawPolyline(QPolygonF({QPointF(c.x() - 5, c.y() - 7), c, QPointF(c.x() + 5, c.y() - 7)}));
  p.drawLine(c, QPointF(c.x(), c.y() + 7.5));
  p.drawLine(QPointF(c.x() - 4.5, c.y() + 1.2), QPointF(c.x() + 4.5, c.y() + 1.2));
  p.drawLine(QPointF(c.x() - 4.5, c.y() + 4.6), QPointF(c.x() + 4.5, c.y() + 4.6));
}

// A delivery truck.
void truck(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(6, 14, 23, 18), 2, 2);
  QPainterPath cab;
  // Begins 1.5 points right of the cargo box, which ends at 29, so the two stay visibly apart.
  cab.moveTo(30.5, 32);
  cab.lineTo(30.5, 18);
  cab.lineTo(37, 18);
  cab.lineTo(42, 25);
  cab.lineTo(42, 30);
  cab.quadTo(42, 32, 40, 32);
  cab.closeSubpath();
  p.drawPath(cab);
  p.setBrush(kCut);
  QPolygonF glass;
  glass << QPointF(33, 20.5) << QPointF(36, 20.5) << QPointF(39, 25) << QPointF(33, 25);
  p.drawPolygon(glass);
  p.setPen(line(kCut, 1.6));
  p.drawLine(QPointF(10, 19), QPointF(20, 19));
  p.drawLine(QPointF(10, 23), QPointF(16, 23));
  // Wheels with a gap cut around them.
  p.setPen(Qt::NoPen);
  // Each wheel is three discs in this order: a cut of radius 5 that clears the bodywork, a white
  // tyre of 3.5 and a cut hub. The gap around the tyre is 1.5 points.
  for (qreal x : {13.0, 35.5}) {
    p.setBrush(kCut);
    p.drawEllipse(QPointF(x, 33.5), 5, 5);
    p.setBrush(kGlyph);
    p.drawEllipse(QPointF(x, 33.5), 3.5, 3.5);
    p.setBrush(kCut);
    p.drawEllipse(QPointF(x, 33.5), 1.2, 1.2);
  }
}

// A megaphone with sound waves.
void megaphone(QPainter& p) {
  QPainterPath horn;
  horn.moveTo(10, 20);
  horn.lineTo(17, 20);
  horn.lineTo(30, 12);
  horn.quadTo(32, 11, 32, 13);
  horn.lineTo(32, 33);
  horn.quadTo(32, 35, 30, 34);
  horn.lineTo(17, 28);
  horn.lineTo(10, 28);
  horn.quadTo(8, 28, 8, 26);
  horn.lineTo(8, 22);
  horn.quadTo(8, 20, 10, 20);
  horn.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawPath(horn);
  // A path of its own, meeting the horn's lower edge at y = 28.
  QPainterPath handle;
  handle.moveTo(14, 28);
  handle.lineTo(19, 28);
  handle.lineTo(20.5, 36);
  handle.quadTo(21, 38, 19, 38);
  handle.lineTo(17.5, 38);
  handle.quadTo(16, 38, 15.7, 36.5);
  handle.closeSubpath();
  p.drawPath(handle);
  p.setBrush(kCut);
  p.drawRect(QRectF(16.6, 20, 1.4, 8));
  p.setPen(line(kGlyph, 2.2));
  p.setBrush(Qt::NoBrush);
  // Zero degrees points right and angles grow counter-clockwise, so from -60 over 120 degrees the
  // wave is symmetrical about the horizontal. The second arc is larger and lies further out.
  p.drawArc(QRectF(30, 17, 8, 12), -60 * 16, 120 * 16);
  p.drawArc(QRectF(29, 12, 14, 22), -55 * 16, 110 * 16);
}

// Turns the white-and-black glyph layer into white of varying opacity: white
// stays, black and transparent become holes.
void keepWhiteOnly(QImage& layer) {
  for (int y = 0; y < layer.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      // White at opacity a is stored as red = a, and black as 0, whatever its alpha. An edge pixel
      // half white over black has red 128 and alpha 255, and becomes white at alpha 128, so edges
      // stay smooth. Equal values in all four channels are valid premultiplied white.
      const int a = qRed(row[x]);  // premultiplied: the white part of the pixel
      row[x] = qRgba(a, a, a, a);
    }
  }
}

// SourceIn keeps the layer's coverage and replaces its colour, multiplying the two alphas. With
// alpha 38 a solid glyph pixel becomes a shadow of alpha 38, and the holes stay empty. The layer
// itself is not changed, since painting detaches the copy.
QImage tinted(const QImage& layer, const QColor& colour) {
  QImage out = layer;
  QPainter p(&out);
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(out.rect(), colour);
  return out;
}

}  // namespace

void draw(QPainter& p, int index) {
  // Any index outside 1 to kCount draws nothing at all, not even the tile.
  if (index < 1 || index > kCount) return;
  tile(p, kTiles[std::size_t(index - 1)]);
  using Glyph = void (*)(QPainter&);
  // The order must match kTiles, as both are read with the same index - 1.
  static const std::array<Glyph, kCount> glyphs = {parcel,     route,    magnifier,
                                                   freightCar, goods,    fastTrain,
                                                   priceTag,   truck,    megaphone};
  // As large as the target in pixels, not points, so the glyph is rendered at full resolution.
  QImage layer(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    // The inner scope ends this painter before the layer's pixels are rewritten. Taking over the
    // transform puts the glyph exactly where direct drawing would.
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setTransform(p.transform());
    glyphs[std::size_t(index - 1)](lp);
  }
  keepWhiteOnly(layer);
  // Read before the transform is reset, because the shadow's offset of 0.8 points has to be given
  // in pixels: 1.6 at a scale of 2.
  const qreal scale = p.transform().m11();
  p.save();
  // The layer is already in device pixels, and the caller's transform would scale it a second
  // time. The surrounding save and restore give that transform back.
  p.resetTransform();
  p.drawImage(QPointF(0, scale * 0.8), tinted(layer, QColor(0, 0, 0, 38)));
  p.drawImage(QPointF(0, 0), layer);
  p.restore();
}

}  // namespace grid_icon_art
