/*
 * Paints four banner scenes in point coordinates on a painter supplied by the caller. Each scene
 * works from back to front, so a later shape covers an earlier one and the order of calls is part
 * of the picture. The scenery helpers draw the recurring objects, and the vehicle helpers return
 * the x at which the next vehicle is drawn. Pen, brush and font are changed without being
 * restored, so each step sets what it needs and nothing should rely on the state a scene leaves
 * behind.
 */
#include "banner_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "scenery.h"

namespace banner_art {
namespace {

const QRectF kFrame(0, 0, kWidth, kHeight);
const QString kFontFamily = QStringLiteral("WenQuanYi Micro Hei");

// QFont takes whole pixel sizes, so a fraction is dropped: 6.5 becomes 6. The size is in the
// painter's own units and grows with its scale. Hinting is turned off so that glyph shapes are not
// fitted to the pixel grid.
QFont font(qreal pixelSize, bool bold) {
  QFont f(kFontFamily);
  f.setPixelSize(int(pixelSize));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Angles run clockwise from twelve o'clock: x takes the sine and y subtracts the cosine because y
// grows downwards. For i = 3 the angle is 90 degrees and the mark lies to the right of the centre.
// The rim adds 1.4 to r, so the face needs r + 1.4 of room on every side.
void clockFace(QPainter& p, const QPointF& c, qreal r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3B, 0x4A, 0x5C));
  p.drawEllipse(c, r + 1.4, r + 1.4);
  p.setBrush(QColor(0xFD, 0xFB, 0xF4));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(0x3B, 0x4A, 0x5C), 0.7, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    // Marks at 12, 3, 6 and 9 start further in and so come out longer; all twelve end at 0.92 r.
    const qreal inner = (i % 3 == 0) ? r * 0.72 : r * 0.82;
    p.drawLine(QPointF(c.x() + std::sin(a) * inner, c.y() - std::cos(a) * inner),
               QPointF(c.x() + std::sin(a) * r * 0.92, c.y() - std::cos(a) * r * 0.92));
  }
  // Takes a fraction of a full turn, so both hands share the same formula.
  auto hand = [&](qreal turns, qreal length, qreal width, const QColor& colour) {
    const qreal a = turns * 2 * M_PI;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + std::sin(a) * length, c.y() - std::cos(a) * length));
  };
  // The hour hand stands at 10/12 of a turn plus ten of the 720 minutes in a full round, 305
  // degrees in all. The minute hand's 10/60 gives 60 degrees.
  hand(10.0 / 12 + 10.0 / 720, r * 0.5, 1.3, QColor(0x2C, 0x3E, 0x50));  // ten past ten
  hand(10.0 / 60, r * 0.74, 0.9, QColor(0x2C, 0x3E, 0x50));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE7, 0x4C, 0x3C));
  p.drawEllipse(c, 0.9, 0.9);
}

// Measured upwards from groundY, where the post stands; the head reaches 24 points above it. The
// lit ellipse is drawn last so that it shows over the underside of the head.
void lampPost(QPainter& p, qreal x, qreal groundY) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4A, 0x55, 0x68));
  p.drawRect(QRectF(x - 0.5, groundY - 22, 1, 22));
  p.drawRoundedRect(QRectF(x - 3, groundY - 24, 6, 2.4), 1, 1);
  p.setBrush(QColor(0xFF, 0xE8, 0x9A));
  p.drawEllipse(QPointF(x, groundY - 21.3), 1.3, 0.9);
}

}  // namespace

void freightTrain(QPainter& p) {
  using namespace scenery;
  sky(p, kFrame, QColor(0x6F, 0xC0, 0xEE), QColor(0xE3, 0xF4, 0xFC));
  sun(p, QPointF(318, 30), 11, QColor(0xFF, 0xF1, 0xB8));
  cloud(p, QPointF(70, 26), 11, QColor(255, 255, 255, 235));
  cloud(p, QPointF(205, 18), 8, QColor(255, 255, 255, 210));
  cloud(p, QPointF(262, 40), 6, QColor(255, 255, 255, 180));

  ridge(p, QRectF(0, 38, kWidth, 60), {0.55, 0.25, 0.45, 0.1, 0.4, 0.3, 0.6, 0.2, 0.5},
        QColor(0xA6, 0xCC, 0xE6), QColor(0xC8, 0xE0, 0xEE));
  ridge(p, QRectF(0, 58, kWidth, 42), {0.5, 0.3, 0.55, 0.35, 0.2, 0.45, 0.3},
        QColor(0x9F, 0xD4, 0x8C), QColor(0x84, 0xC2, 0x74));
  // The remainders vary the trees without random numbers, so each run draws the same picture. For
  // x = 28 the y is 78 + 0 and the size 14 + 3 = 17; for x = 40 they are 83 and 14.
  for (qreal x : {28.0, 40.0, 120.0, 131.0, 236.0, 300.0, 346.0, 357.0})
    pineTree(p, QPointF(x, 78 + std::fmod(x, 7.0)), 14 + std::fmod(x, 5.0),
             QColor(0x4E, 0x9E, 0x5A));

  // Foreground meadow with the track on a low embankment.
  ridge(p, QRectF(0, 86, kWidth, 35), {0.25, 0.15, 0.2, 0.1, 0.2},
        QColor(0x6D, 0xB8, 0x5F), QColor(0x55, 0xA1, 0x4C));
  const qreal railY = 100;
  track(p, railY, 0, kWidth);
  // Pairs of x and size. The y of 122 is one point below the 121-point canvas. The bushes come
  // after the track and before the train, so the train passes in front of them.
  const qreal bushes[][2] = {{18, 19}, {30, 14}, {96, 17}, {190, 20}, {204, 14},
                             {276, 16}, {355, 21}};
  for (const auto& b : bushes) roundTree(p, QPointF(b[0], 122), b[1], QColor(0x3F, 0x8F, 0x49));

  // Each vehicle starts at the x returned by the one before it, so inserting or removing one
  // shifts all that follow. The last result is not needed.
  qreal x = 330;
  x = locomotive(p, x, railY, QColor(0x1F, 0x6F, 0xC9), QColor(0xFF, 0x9F, 0x1C));
  x = containerFlat(p, x, railY, QColor(0xE5, 0x5B, 0x4E), QColor(0x2E, 0x9C, 0x8C));
  x = boxcar(p, x, railY, QColor(0xB5, 0x5A, 0x3C));
  x = containerFlat(p, x, railY, QColor(0xF2, 0xA9, 0x2B), QColor(0x3D, 0x7E, 0xC9));
  x = tankCar(p, x, railY, QColor(0x5D, 0x6D, 0x7E));
  x = boxcar(p, x, railY, QColor(0x8E, 0x5B, 0xB0));
  x = containerFlat(p, x, railY, QColor(0x2E, 0x9C, 0x8C), QColor(0xE5, 0x5B, 0x4E));
  boxcar(p, x, railY, QColor(0xB5, 0x5A, 0x3C));
}

void containerYard(QPainter& p) {
  using namespace scenery;
  sky(p, kFrame, QColor(0x8E, 0xCF, 0xF2), QColor(0xF0, 0xF8, 0xFC));
  cloud(p, QPointF(300, 22), 10, QColor(255, 255, 255, 230));
  cloud(p, QPointF(40, 16), 7, QColor(255, 255, 255, 200));

  // Distant skyline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC3, 0xDA, 0xEA));
  // Left edge, width and height. Each tower is hung from its top at 86 - height, so that all of
  // them stand on the yard's edge at y = 86: {52, 10, 40} spans x 52 to 62 and y 46 to 86.
  const qreal towers[][3] = {{0, 18, 22},   {20, 12, 34}, {34, 16, 26}, {52, 10, 40},
                             {64, 20, 20},  {90, 14, 30}, {160, 16, 24}, {178, 10, 36},
                             {250, 18, 28}, {270, 12, 44}, {284, 20, 22}, {330, 14, 32},
                             {346, 18, 24}, {364, 12, 30}};
  for (const auto& t : towers) p.drawRect(QRectF(t[0], 86 - t[2], t[1], t[2]));

  // Yard ground.
  QLinearGradient ground(QPointF(0, 86), QPointF(0, kHeight));
  ground.setColorAt(0, QColor(0xA7, 0xB0, 0xB8));
  ground.setColorAt(1, QColor(0x86, 0x90, 0x9A));
  p.fillRect(QRectF(0, 86, kWidth, kHeight - 86), ground);
  p.setBrush(QColor(0xF4, 0xD0, 0x3F));
  // Dashes of 11 points with gaps of 11.
  for (qreal x = 4; x < kWidth; x += 22) p.drawRect(QRectF(x, 111, 11, 1.4));

  const QColor palette[] = {QColor(0xE5, 0x5B, 0x4E), QColor(0x2F, 0x80, 0xD0),
                            QColor(0x2E, 0xA0, 0x6C), QColor(0xF2, 0xA0, 0x2B),
                            QColor(0x8E, 0x5B, 0xB0), QColor(0x23, 0x9C, 0xA6),
                            QColor(0x7E, 0x8C, 0x99), QColor(0xC8, 0x4B, 0x6E)};
  const qreal boxW = 40, boxH = 11.5;
  // Stacks: left x, number of containers high; colours picked in a fixed pattern.
  const qreal stacks[][2] = {{6, 3},   {47, 4},  {88, 2},  {129, 4}, {170, 3},
                             {236, 4}, {277, 2}, {318, 3}, {359, 1}};
  int pick = 0;
  for (const auto& s : stacks) {
    for (int level = 0; level < int(s[1]); ++level) {
      // Level 0 rests on y = 104 and each further level lies 11.5 higher, so a stack of four
      // reaches up to y = 58.
      const QRectF box(s[0], 104 - boxH * (level + 1), boxW, boxH);
      // Since 5 and 8 share no factor, the index visits all eight colours before repeating: 3, 0,
      // 5, 2, 7, 4, 1, 6. The counter runs on from stack to stack, so neighbouring stacks do not
      // start alike.
      container(p, box, palette[(pick * 5 + 3) % 8]);
      ++pick;
    }
  }
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRect(QRectF(0, 104, kWidth, 2));

  // Gantry crane spanning the middle stacks, lifting a container.
  const QColor crane(0xF5, 0xB7, 0x2E), craneDark(0xD3, 0x94, 0x12);
  p.setBrush(crane);
  // Legs run from y = 14 to the ground line at 104. Their tops and the braces go under the beam,
  // which is painted afterwards and hides the joints.
  for (qreal legX : {88.0, 208.0}) {
    p.drawRect(QRectF(legX, 14, 6, 90));
    QPolygonF brace;  // knee brace under the beam
    brace << QPointF(legX - 6, 16) << QPointF(legX + 12, 16) << QPointF(legX + 6, 30)
          << QPointF(legX, 30);
    p.drawPolygon(brace);
  }
  p.drawRect(QRectF(80, 9, 142, 7));
  p.setBrush(craneDark);
  p.drawRect(QRectF(80, 16, 142, 1.5));
  p.drawRect(QRectF(88, 60, 6, 1.5));
  p.drawRect(QRectF(208, 60, 6, 1.5));
  p.setPen(QPen(craneDark, 0.9));
  // Ten V shapes make the lattice, starting at 96, 107 and so on up to 195. The last one ends at
  // 206, just short of the right leg at 208.
  for (qreal x = 96; x < 206; x += 11) {
    p.drawLine(QPointF(x, 10), QPointF(x + 5.5, 15));
    p.drawLine(QPointF(x + 5.5, 15), QPointF(x + 11, 10));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4A, 0x55, 0x68));
  p.drawRoundedRect(QRectF(84, 103, 14, 3.5), 1, 1);
  p.drawRoundedRect(QRectF(204, 103, 14, 3.5), 1, 1);
  // Trolley, cables, spreader and the lifted container.
  p.setBrush(QColor(0x4A, 0x55, 0x68));
  // Trolley, spreader and load are all centred on x = 148, and the cables spread evenly to either
  // side of it. Move them together.
  p.drawRoundedRect(QRectF(138, 7, 20, 8), 1.5, 1.5);
  p.setBrush(QColor(0x9F, 0xD8, 0xF7));
  p.drawRect(QRectF(141, 9, 6, 3.5));
  p.setPen(QPen(QColor(0x3A, 0x40, 0x4A), 0.6));
  p.drawLine(QPointF(141, 17.5), QPointF(132, 34));
  p.drawLine(QPointF(155, 17.5), QPointF(164, 34));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4A, 0x55, 0x68));
  p.drawRect(QRectF(126, 34, 44, 2));
  container(p, QRectF(128, 36, boxW, boxH), QColor(0xF2, 0xA0, 0x2B));

  // A container truck in the front lane.
  const qreal tx = 292;
  container(p, QRectF(tx, 96.5, 44, 11), QColor(0x2F, 0x80, 0xD0));
  p.setBrush(QColor(0x4A, 0x50, 0x5A));
  p.drawRect(QRectF(tx - 1, 107.5, 46, 2));
  p.setBrush(QColor(0xE5, 0x5B, 0x4E));
  QPainterPath cab;
  cab.moveTo(tx + 46, 109.5);
  cab.lineTo(tx + 46, 97.5);
  cab.lineTo(tx + 54, 97.5);
  cab.lineTo(tx + 58, 103);
  cab.lineTo(tx + 58, 109.5);
  cab.closeSubpath();
  p.drawPath(cab);
  p.setBrush(QColor(0x9F, 0xD8, 0xF7));
  QPolygonF glass;
  glass << QPointF(tx + 49, 99) << QPointF(tx + 53.4, 99) << QPointF(tx + 56.2, 103)
        << QPointF(tx + 49, 103);
  p.drawPolygon(glass);
  p.setBrush(QColor(0x2C, 0x32, 0x3A));
  // Three wheels sit under the load and one under the cab. The hubs are a second pass over the
  // same positions, so both lists must stay equal.
  for (qreal wx : {tx + 6, tx + 12, tx + 36, tx + 52}) p.drawEllipse(QPointF(wx, 110.5), 2.6, 2.6);
  p.setBrush(QColor(0xA0, 0xA8, 0xB2));
  for (qreal wx : {tx + 6, tx + 12, tx + 36, tx + 52}) p.drawEllipse(QPointF(wx, 110.5), 1, 1);
}

void station(QPainter& p) {
  using namespace scenery;
  sky(p, kFrame, QColor(0x9C, 0xD6, 0xF5), QColor(0xF1, 0xF9, 0xFD));
  cloud(p, QPointF(42, 22), 9, QColor(255, 255, 255, 230));
  cloud(p, QPointF(300, 16), 7, QColor(255, 255, 255, 210));
  ridge(p, QRectF(0, 60, kWidth, 32), {0.6, 0.3, 0.5, 0.2, 0.45, 0.25, 0.5},
        QColor(0xA9, 0xD8, 0x9A), QColor(0x8F, 0xC8, 0x80));

  p.setPen(Qt::NoPen);
  const QColor wall(0xF4, 0xE6, 0xCC), wallShade(0xE2, 0xCF, 0xAE), roof(0xC2, 0x4E, 0x3F);
  // Wings and the central hall.
  p.setBrush(wall);
  // The wings come first, as one long block with its roof. The hall is then painted over their
  // middle, which saves cutting them around it.
  p.drawRect(QRectF(48, 58, 186, 32));
  p.setBrush(wallShade);
  p.drawRect(QRectF(48, 84, 186, 6));
  p.setBrush(roof);
  QPolygonF wingRoof;
  wingRoof << QPointF(42, 58) << QPointF(54, 49) << QPointF(228, 49) << QPointF(240, 58);
  p.drawPolygon(wingRoof);
  p.setBrush(wall);
  p.drawRect(QRectF(118, 40, 46, 50));
  p.setBrush(roof);
  QPolygonF hallRoof;
  hallRoof << QPointF(112, 42) << QPointF(141, 26) << QPointF(170, 42);
  p.drawPolygon(hallRoof);
  // Clock tower.
  p.setBrush(wall);
  // Reaches down to y = 28, so it hides the peak of the hall roof at 26 and seems to rise out of
  // it.
  p.drawRect(QRectF(131, 6, 20, 22));
  p.setBrush(roof);
  QPolygonF towerRoof;
  // The peak at y = -2 lies above the canvas and is clipped.
  towerRoof << QPointF(128, 7) << QPointF(141, -2) << QPointF(154, 7);
  p.drawPolygon(towerRoof);
  clockFace(p, QPointF(141, 17), 7.2);
  // Windows and the doors.
  const QColor glass(0x6F, 0x9F, 0xC8);
  p.setBrush(glass);
  // Four windows fit to the left of the hall, at 56 to 98, and five to the right, at 171 to 227;
  // the last one ends at 234, where the wing ends.
  for (qreal x = 56; x < 112; x += 14) p.drawRoundedRect(QRectF(x, 63, 7, 14), 3.5, 3.5);
  for (qreal x = 171; x < 230; x += 14) p.drawRoundedRect(QRectF(x, 63, 7, 14), 3.5, 3.5);
  QPainterPath door;
  // A radius of half the width gives a round arch, and the added rectangle squares off the bottom
  // corners. Under the default odd-even rule the overlap of the two shapes would become a hole, so
  // winding fill is needed.
  door.setFillRule(Qt::WindingFill);
  door.addRoundedRect(QRectF(130, 60, 22, 30), 11, 11);
  door.addRect(QRectF(130, 74, 22, 16));
  p.drawPath(door.simplified());
  p.setBrush(wall);
  // A thin strip in the wall colour splits the door into two leaves.
  p.drawRect(QRectF(140.5, 60, 1, 30));
  // The name board.
  p.setBrush(QColor(0x1F, 0x5F, 0xAE));
  p.drawRoundedRect(QRectF(121, 44, 40, 10), 2, 2);
  p.setPen(Qt::white);
  p.setFont(font(6.5, true));
  p.drawText(QRectF(121, 44, 40, 10), Qt::AlignCenter, QStringLiteral("VelmoKarvo"));
  // Drops the white text pen, which would otherwise outline the shapes that follow.
  p.setPen(Qt::NoPen);
  for (qreal x : {22.0, 258.0}) roundTree(p, QPointF(x, 92), 24, QColor(0x4E, 0x9E, 0x5A));

  // Platform with its canopy and the yellow edge line.
  QLinearGradient slab(QPointF(0, 90), QPointF(0, 101));
  slab.setColorAt(0, QColor(0xD5, 0xD9, 0xDE));
  slab.setColorAt(1, QColor(0xB8, 0xBE, 0xC5));
  p.fillRect(QRectF(0, 90, kWidth, 11), slab);
  p.setBrush(QColor(0xF4, 0xC4, 0x30));
  p.drawRect(QRectF(0, 98.3, kWidth, 1.2));
  p.setBrush(QColor(0x8E, 0x96, 0xA0));
  p.drawRect(QRectF(0, 101, kWidth, 3));
  for (qreal x : {14.0, 100.0, 190.0}) lampPost(p, x, 91);
  p.setBrush(QColor(0x5B, 0x67, 0x78));
  // The posts begin at y = 62, behind the canopy painted next, so that no gap shows between them.
  for (qreal x : {270.0, 312.0, 354.0}) p.drawRect(QRectF(x, 62, 1.6, 29));
  p.setBrush(QColor(0x2F, 0x80, 0xD0));
  QPolygonF canopy;
  canopy << QPointF(252, 64) << QPointF(375, 64) << QPointF(375, 58) << QPointF(258, 58);
  p.drawPolygon(canopy);
  p.setBrush(QColor(0x1F, 0x5F, 0xAE));
  p.drawRect(QRectF(252, 64, 123, 1.5));
  // Platform sign.
  p.setBrush(QColor(0x1F, 0x5F, 0xAE));
  // Two hangers join the canopy's lower edge at 65.5 to the sign, overlapping its top by half a
  // point.
  p.drawRect(QRectF(290, 65.5, 1, 5));
  p.drawRect(QRectF(310, 65.5, 1, 5));
  p.drawRoundedRect(QRectF(282, 70, 36, 8), 1.5, 1.5);
  p.setPen(Qt::white);
  p.setFont(font(5.5, true));
  p.drawText(QRectF(282, 70, 36, 8), Qt::AlignCenter, QStringLiteral("1 站台"));
  p.setPen(Qt::NoPen);

  // Track in front of the platform with a freight train pulling in.
  p.fillRect(QRectF(0, 104, kWidth, kHeight - 104), QColor(0x7E, 0x74, 0x66));
  const qreal railY = 113;
  track(p, railY, 0, kWidth);
  p.fillRect(QRectF(0, 119.5, kWidth, 1.5), QColor(0x6A, 0x60, 0x54));
  qreal x = 236;
  x = locomotive(p, x, railY, QColor(0xE0, 0x4F, 0x3F), QColor(0xF4, 0xF4, 0xF4));
  x = boxcar(p, x, railY, QColor(0x3D, 0x7E, 0xC9));
  x = containerFlat(p, x, railY, QColor(0x2E, 0xA0, 0x6C), QColor(0xF2, 0xA0, 0x2B));
  boxcar(p, x, railY, QColor(0x8E, 0x5B, 0xB0));
}

void brand(QPainter& p) {
  QLinearGradient bg(QPointF(0, 0), QPointF(kWidth, kHeight));
  bg.setColorAt(0, QColor(0x0B, 0x3D, 0x91));
  bg.setColorAt(1, QColor(0x1E, 0x88, 0xE5));
  p.fillRect(kFrame, bg);
  p.setPen(Qt::NoPen);
  // Very faint discs, partly outside the canvas, that break up the plain gradient.
  p.setBrush(QColor(255, 255, 255, 14));
  p.drawEllipse(QPointF(40, -10), 70, 70);
  p.drawEllipse(QPointF(230, 130), 55, 55);

  // A glowing horizon where the track meets the sky.
  const QPointF vanish(318, 40);
  QRadialGradient glow(vanish, 70);
  glow.setColorAt(0, QColor(0xFF, 0xC8, 0x6B, 150));
  // The same colour with zero alpha, so the glow fades out without changing hue and reaches
  // nothing at the rim of the circle drawn with it.
  glow.setColorAt(1, QColor(0xFF, 0xC8, 0x6B, 0));
  p.setBrush(glow);
  p.drawEllipse(vanish, 70, 70);

  // Track in perspective: sleepers get closer toward the horizon.
  const qreal bottom = kHeight;
  // Rail positions at the bottom edge. The right one lies beyond the 375-point width, so that rail
  // enters the picture from the side.
  const qreal leftRail = 232, rightRail = 392;
  // Both helpers interpolate linearly from the bottom edge at t = 0 to the vanishing point at t =
  // 1, which keeps the sleepers' ends in line with the rails.
  auto railX = [&](qreal base, qreal t) { return base + (vanish.x() - base) * t; };
  auto yAt = [&](qreal t) { return bottom + (vanish.y() - bottom) * t; };
  for (int i = 0; i < 14; ++i) {
    // The remaining distance shrinks by a factor of 0.8 per sleeper. The first has t = 0.106, at
    // about y = 112, and the last t = 0.951, close to the horizon.
    const qreal t = 1 - std::pow(0.8, i + 0.5);
    // Thickness is 5 percent of the distance left, and the overhang and opacity shrink with it
    // too, so far sleepers become thin, short and faint. Alpha falls from about 82 to 23.
    const qreal t2 = t + (1 - t) * 0.05;
    const qreal over = 8 * (1 - t);
    QPolygonF sleeper;
    sleeper << QPointF(railX(leftRail, t) - over, yAt(t)) << QPointF(railX(rightRail, t) + over, yAt(t))
            << QPointF(railX(rightRail, t2) + over, yAt(t2))
            << QPointF(railX(leftRail, t2) - over, yAt(t2));
    p.setBrush(QColor(255, 255, 255, int(70 * (1 - t) + 20)));
    p.drawPolygon(sleeper);
  }
  QLinearGradient railFade(QPointF(0, bottom), vanish);
  railFade.setColorAt(0, QColor(255, 255, 255, 255));
  railFade.setColorAt(1, QColor(255, 255, 255, 90));
  for (qreal base : {leftRail, rightRail}) {
    QPolygonF rail;
    // Each rail narrows from 5.2 points to 0.6 at the vanishing point. The rails follow the
    // sleepers so that they lie on top.
    rail << QPointF(base - 2.6, bottom) << QPointF(base + 2.6, bottom)
         << QPointF(vanish.x() + 0.3, vanish.y()) << QPointF(vanish.x() - 0.3, vanish.y());
    p.setBrush(railFade);
    p.drawPolygon(rail);
  }

  // The name, the slogan and a short line of promise.
  p.setPen(Qt::white);
  p.setFont(font(25, true));
  p.drawText(QPointF(22, 50), QStringLiteral("VelmoKarvo"));
  // Measured while the 25-pixel bold font is still set, with a trailing space that becomes the gap
  // before the second part. The y passed to drawText is the baseline, equal for both parts.
  const qreal nameWidth = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("VelmoKarvo "));
  p.setPen(QColor(0xFF, 0xC8, 0x6B));
  p.drawText(QPointF(22 + nameWidth, 50), QStringLiteral("铁路货运"));

  p.setFont(font(13, false));
  const QString slogan = QStringLiteral("货运掌上营业厅");
  const qreal sloganWidth = QFontMetricsF(p.font()).horizontalAdvance(slogan);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x9F, 0x1C));
  // The measured text plus 10 points on either side, so the pill follows the slogan's length. A
  // radius of half its height rounds the ends fully.
  const QRectF pill(22, 62, sloganWidth + 20, 22);
  p.drawRoundedRect(pill, 11, 11);
  p.setPen(Qt::white);
  p.drawText(pill, Qt::AlignCenter, slogan);

  p.setFont(font(10, false));
  p.setPen(QColor(255, 255, 255, 200));
  p.drawText(QPointF(24, 103), QStringLiteral("发货 · 查询 · 配送  一站办理"));
}

}  // namespace banner_art
