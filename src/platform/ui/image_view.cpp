/*
 * Draws an image inside a view under one of four content modes. The view holds the image and the
 * mode, and its Qt widget reads both at paint time, so a setter only stores its value and asks for
 * a repaint. The target rectangle is worked out afresh on each paint.
 */
#include "platform/ui/image_view.h"

#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace ui {

class ImageWidget : public qt::ViewWidget<QWidget> {
 public:
  explicit ImageWidget(ImageView* v) : ViewWidget(v), imageView_(v) {}

 protected:
  void paintContent(QPaintEvent*) override {
    if (!view_ || !imageView_->image_) return;
    const QImage& img = imageView_->image_->qimage();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF r(rect());
    Size s = imageView_->image_->size();
    switch (imageView_->mode_) {
      case ContentMode::ScaleToFill:
        p.drawImage(r, img);
        break;
      case ContentMode::ScaleAspectFit:
      case ContentMode::ScaleAspectFill: {
        // An image with no area has no ratio to scale by; this also keeps the division below from
        // dividing by zero.
        if (s.width <= 0 || s.height <= 0) break;
        double sx = r.width() / s.width, sy = r.height() / s.height;
        // A 100x50 image in a 200x200 view gives ratios 2 and 4: Fit draws 200x100 at y 50, Fill
        // draws 400x200 at x -100.
        double k = imageView_->mode_ == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        QSizeF d(s.width * k, s.height * k);
        p.drawImage(QRectF((r.width() - d.width()) / 2, (r.height() - d.height()) / 2, d.width(), d.height()), img);
        break;
      }
      case ContentMode::Center:
        p.drawImage(QRectF((r.width() - s.width) / 2, (r.height() - s.height) / 2, s.width, s.height), img);
        break;
    }
  }

 private:
  ImageView* imageView_;
};

ImageView::ImageView(Rect frame) : View(new ImageWidget(this), frame) { setUserInteractionEnabled(false); }

ImageView::ImageView(const ImagePtr& image)
    : ImageView(Rect(0, 0, image ? image->size().width : 0, image ? image->size().height : 0)) {
  setImage(image);
}

void ImageView::setImage(const ImagePtr& image) {
  image_ = image;
  qwidget()->update();
}

void ImageView::setContentMode(ContentMode mode) {
  mode_ = mode;
  qwidget()->update();
}

}  // namespace ui
