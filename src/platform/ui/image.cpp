#include "platform/ui/image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace ui {

namespace {
int gNamedLoads = 0;
}

Image::Image(const QImage& image, double scale, std::string name)
    : image_(std::make_unique<QImage>(image)),
      size_{image.width() / scale, image.height() / scale},
      name_(std::move(name)) {}

Image::~Image() = default;

const QImage& Image::qimage() const { return *image_; }

std::shared_ptr<Image> Image::named(const std::string& name) {
  ++gNamedLoads;
  if (name.empty()) return nullptr;
  QString base = QStringLiteral(":/bundle/images/") + QString::fromStdString(name);
  // A picture drawn at twice the size ("name@2x.png") stands for the same points.
  QImage img;
  if (img.load(base + QStringLiteral("@2x.png"))) {
    return std::make_shared<Image>(img, 2.0, name);
  }
  if (img.load(base + QStringLiteral(".png")) || img.load(base + QStringLiteral(".jpg"))) {
    return std::make_shared<Image>(img, 1.0, name);
  }
  return nullptr;
}

int Image::namedLoadCount() { return gNamedLoads; }

std::shared_ptr<Image> Image::fromData(const std::vector<std::uint8_t>& bytes) {
  QImage img;
  if (bytes.empty() || !img.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
  return std::make_shared<Image>(img);
}

std::shared_ptr<Image> Image::fromData(const std::string& bytes) {
  return fromData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::shared_ptr<Image> Image::blank(Size size) {
  QImage img(std::max(1, static_cast<int>(std::lround(size.width))),
             std::max(1, static_cast<int>(std::lround(size.height))), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  auto out = std::make_shared<Image>(img);
  out->size_ = size;
  return out;
}

Image::Pixel Image::pixelAt(int x, int y) const {
  if (!image_->valid(x, y)) return {};
  QColor c = image_->pixelColor(x, y);
  return {c.red(), c.green(), c.blue(), c.alpha()};
}

std::vector<std::uint8_t> Image::pngData() const {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  image_->save(&buf, "PNG");
  return std::vector<std::uint8_t>(out.begin(), out.end());
}

}  // namespace ui
