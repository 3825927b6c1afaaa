#pragma once
// An immutable picture with a size in points. Images are shared: a null
// pointer is "no image".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

class QImage;

namespace ui {

class Image {
 public:
  // The bundle image of that name (resources/images/<name>@2x.png at half its
  // pixel size, or <name>.png), or null when the bundle has none. Each call
  // gives a new Image; the decoded pixels are shared between calls.
  static std::shared_ptr<Image> named(const std::string& name);
  // An image from PNG or JPEG bytes, or null when they are no image.
  static std::shared_ptr<Image> fromData(const std::vector<std::uint8_t>& bytes);
  // A transparent image of a size (tests, placeholders).
  static std::shared_ptr<Image> blank(Size size);

  ~Image();
  Size size() const { return size_; }
  // The name it was loaded by, "" for others.
  const std::string& name() const { return name_; }
  // Colour of the pixel at a point (0..255 RGBA), for tests and checks.
  struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
  };
  Pixel pixelAt(int x, int y) const;
  // PNG bytes of the picture.
  std::vector<std::uint8_t> pngData() const;

  // Platform use.
  explicit Image(const QImage& image, double scale = 1.0, std::string name = {});
  const QImage& qimage() const;

  // How many times named() was asked for an image (tests of reloads).
  static int namedLoadCount();

 private:
  std::unique_ptr<QImage> image_;
  Size size_;
  std::string name_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace ui
