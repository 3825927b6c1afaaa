#pragma once
// A canvas to draw a picture on: transparent at first; strings with a font
// and a colour, and stroked lines. image() gives the finished picture, of the
// canvas size in points.
#include <memory>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"

namespace ui {

class ImageContext {
 public:
  // A canvas of the size (at scale 1: one pixel a point).
  explicit ImageContext(Size size);
  ~ImageContext();
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;

  // Draws text with its top-left corner at the point.
  void drawString(const std::string& text, Point at, const Font& font, const Color& color);
  void setLineWidth(double width) { lineWidth_ = width; }
  void setStrokeColor(const Color& color) { stroke_ = color; }
  void moveTo(Point p);
  void addLineTo(Point p);
  // Strokes the path made since the last stroke, then starts a new one.
  void strokePath();
  ImagePtr image() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double lineWidth_ = 1;
  Color stroke_ = Color::black();
};

}  // namespace ui
