/*
 * Draws on a transparent QImage with a short-lived painter for each operation, so no painter is
 * left open between calls. Path points only gather until strokePath draws them, while text goes
 * onto the canvas at once.
 */
#include "platform/ui/image_context.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/qt_bridge.h"

namespace ui {

struct ImageContext::Impl {
  QImage image;
  QPainterPath path;
};

ImageContext::ImageContext(Size size) : impl_(std::make_unique<Impl>()) {
  // Rounded up so that a fraction of a point is not cut off, and at least one pixel: a width of
  // 10.2 gives 11, which is also the finished picture's width in points.
  int w = std::max(1, static_cast<int>(std::ceil(size.width)));
  int h = std::max(1, static_cast<int>(std::ceil(size.height)));
  impl_->image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
  impl_->image.fill(Qt::transparent);
}

ImageContext::~ImageContext() = default;

void ImageContext::drawString(const std::string& text, Point at, const Font& font, const Color& color) {
  QPainter p(&impl_->image);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = qt::font(font);
  p.setFont(f);
  p.setPen(qt::color(color));
  QFontMetricsF fm(f);
  // The point is the top-left corner of the text's line box.
  p.drawText(QPointF(at.x, at.y + fm.ascent()), qt::str(text));
}

void ImageContext::moveTo(Point p) { impl_->path.moveTo(p.x, p.y); }
void ImageContext::addLineTo(Point p) { impl_->path.lineTo(p.x, p.y); }

void ImageContext::strokePath() {
  QPainter p(&impl_->image);
  p.setRenderHint(QPainter::Antialiasing);
  // Colour and width are read now, so the values set last apply to the whole path, and they stay
  // for later strokes.
  QPen pen(qt::color(stroke_));
  pen.setWidthF(lineWidth_);
  p.setPen(pen);
  p.drawPath(impl_->path);
  impl_->path = QPainterPath();
}

ImagePtr ImageContext::image() const {
  // Shares the pixels until the next drawing call, which makes the canvas take its own copy, so a
  // picture already given out does not change.
  auto out = std::make_shared<Image>(impl_->image);
  return out;
}

}  // namespace ui
