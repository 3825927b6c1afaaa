/*
 * Sets up an image with a painter scaled from points to pixels, and turns the finished drawing
 * into a compact PNG. Drawing goes through the painter until save() ends it; save() then converts
 * the pixels, clears invisible colour, tries a palette and writes the file.
 */
#include "art_canvas.h"

#include <QDir>

namespace {

// A picture of at most 256 colours is stored with a palette: far smaller.
QImage withPaletteWhenFew(const QImage& image) {
  // Collects the distinct colours and gives up at the 257th, returning the image unchanged.
  // Otherwise the table holds every colour present, so each pixel has an exact entry.
  QList<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (!colours.contains(c)) {
        if (colours.size() == 256) return image;
        colours.append(c);
      }
    }
  }
  return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

}  // namespace

// The format follows the background: an opaque canvas has no alpha channel and starts white, a
// transparent one starts empty.
ArtCanvas::ArtCanvas(int widthPoints, int heightPoints, int scale, Background background)
    : width_(widthPoints),
      height_(heightPoints),
      scale_(scale),
      background_(background),
      image_(widthPoints * scale, heightPoints * scale,
             background == Background::Opaque ? QImage::Format_RGB32
                                              : QImage::Format_ARGB32_Premultiplied) {
  image_.fill(background == Background::Opaque ? Qt::white : Qt::transparent);
  painter_.begin(&image_);
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
  painter_.scale(scale, scale);
}

ArtCanvas::~ArtCanvas() {
  if (painter_.isActive()) painter_.end();
}

bool ArtCanvas::save(const QString& dir, const QString& name) {
  // The painter must let go of the image before its pixels are converted.
  if (painter_.isActive()) painter_.end();
  QImage out = background_ == Background::Opaque
                   ? image_.convertToFormat(QImage::Format_RGB888)
                   : image_.convertToFormat(QImage::Format_ARGB32);
  if (background_ == Background::Transparent) {
    // Fully transparent pixels carry no colour, so they compress to nothing.
    for (int y = 0; y < out.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x)
        if (qAlpha(row[x]) == 0) row[x] = 0;
    }
  }
  // Runs after the clearing above, so that all fully transparent pixels count as one colour
  // towards the 256.
  out = withPaletteWhenFew(out);
  const QString file = scale_ == 1 ? name + QStringLiteral(".png")
                                   : name + QStringLiteral("@%1x.png").arg(scale_);
  return out.save(QDir(dir).filePath(file), "PNG", 0);
}
