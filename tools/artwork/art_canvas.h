#pragma once
#include <QImage>
#include <QPainter>
#include <QString>

// A drawing surface measured in points. The pixels are `scale` times the
// points; the painter is already scaled, antialiased and ready to draw.
class ArtCanvas {
 public:
  enum class Background { Transparent, Opaque };

  ArtCanvas(int widthPoints, int heightPoints, int scale, Background background);
  ~ArtCanvas();
  ArtCanvas(const ArtCanvas&) = delete;
  ArtCanvas& operator=(const ArtCanvas&) = delete;

  QPainter& painter() { return painter_; }
  QRectF bounds() const { return QRectF(0, 0, width_, height_); }

  // Ends the drawing and writes "<dir>/<name>@2x.png" (or "<name>.png" at
  // scale 1) with the strongest PNG compression. Returns false on failure.
  bool save(const QString& dir, const QString& name);

 private:
  int width_;
  int height_;
  int scale_;
  Background background_;
  QImage image_;
  QPainter painter_;
};
