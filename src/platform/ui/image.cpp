/*
 * Loads, makes and encodes pictures, keeping pixels in a QImage and the size in points beside it.
 * Named pictures go through a process-wide cache of decoded files, and each Image made from it
 * shares those pixels by QImage's copy-on-write. Loading functions return null instead of an Image
 * without pixels.
 */
#include "platform/ui/image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <map>

namespace ui {

namespace {
int gNamedLoads = 0;

// A decoded bundle picture and the pixels per point it was drawn at.
struct Decoded {
  QImage image;
  double scale = 1;
};

Decoded decodeBundleImage(const QString& name) {
  QString base = QStringLiteral(":/bundle/images/") + name;
  Decoded d;
  // A picture drawn at twice the size ("name@2x.png") stands for the same points.
  if (d.image.load(base + QStringLiteral("@2x.png"))) {
    d.scale = 2;
  } else if (!d.image.load(base + QStringLiteral(".png"))) {
    d.image.load(base + QStringLiteral(".jpg"));
  }
  return d;
}

// Decoded bundle pictures by name, each decoded once (the pixels are shared
// between the images made from them).
class BundleImages {
 public:
  static BundleImages& shared() {
    static BundleImages images;
    return images;
  }
  const Decoded& get(const std::string& name) {
    auto it = decoded_.find(name);
    // A failed lookup is stored as well, so a missing name is not searched for again. The returned
    // reference stays valid because map entries do not move and none is erased.
    if (it == decoded_.end()) it = decoded_.emplace(name, decodeBundleImage(QString::fromStdString(name))).first;
    return it->second;
  }

 private:
  std::map<std::string, Decoded> decoded_;
};
}  // namespace

Image::Image(const QImage& image, double scale, std::string name)
    : image_(std::make_unique<QImage>(image)),
      size_{image.width() / scale, image.height() / scale},
      name_(std::move(name)) {}

// Defined here because QImage is only declared in the header, and the unique_ptr needs the full
// type to delete it.
Image::~Image() = default;

const QImage& Image::qimage() const { return *image_; }

std::shared_ptr<Image> Image::named(const std::string& name) {
  // Counted before any check, so empty and unknown names count too.
  ++gNamedLoads;
  if (name.empty()) return nullptr;
  const Decoded& d = BundleImages::shared().get(name);
  if (d.image.isNull()) return nullptr;
  return std::make_shared<Image>(d.image, d.scale, name);
}


int Image::namedLoadCount() { return gNamedLoads; }

std::shared_ptr<Image> Image::fromData(const std::vector<std::uint8_t>& bytes) {
  QImage img;
  if (bytes.empty() || !img.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
  return std::make_shared<Image>(img);
}

std::shared_ptr<Image> Image::blank(Size size) {
  QImage img(std::max(1, static_cast<int>(std::lround(size.width))),
             std::max(1, static_cast<int>(std::lround(size.height))), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  auto out = std::make_shared<Image>(img);
  // Restores the exact size asked for, since the pixels are whole and at least one each way: 0.4
  // by 20.6 points is backed by 1 by 21 pixels.
  out->size_ = size;
  return out;
}

Image::Pixel Image::pixelAt(int x, int y) const {
  // Coordinates are pixels, not points: in a picture of scale 2, point (10, 10) is pixel (20, 20).
  // Outside the picture the result is all zero.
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
