/*
 * Turns random numbers into a code and its picture. drawCode leads: it fixes the canvas size, has
 * changeCode store a code through setChangeString, then draws what changeString returns, so
 * checkCode compares input with the code last drawn. Digits come from sources_.digit, colours and
 * positions from sources_.value in a fixed call order, which makes a picture repeatable with
 * replaced sources.
 */
#include "kit/create_code.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/text.h"
#include "platform/ui/font.h"
#include "platform/ui/image_context.h"

namespace {

// The digit size of the picture; the placement margin is fontSize().
constexpr double kDigitPointSize = 40;

// r mod m as fmod computes it, or 0 where the range is empty.
double offsetWithin(std::uint32_t r, double m) { return m > 0 ? std::fmod(static_cast<double>(r), m) : 0; }

// The canvas: the view's picture, else the view's bounds, else a fixed size.
ui::Size canvasSizeFor(const ui::ImageView& imageView) {
  // A picture already shown sets the size, so renewed codes keep the size of the first one.
  if (auto image = imageView.image(); image && !image->size().isEmpty()) return image->size();
  if (!imageView.bounds().size.isEmpty()) return imageView.bounds().size;
  return CreateCode::kFallbackCanvas;
}

}  // namespace

CreateCode::RandomSources CreateCode::systemRandomSources() {
  return {[] { return ::random(); }, [] { return ::arc4random(); }};
}

CreateCode::CreateCode() : CreateCode(systemRandomSources()) {}

CreateCode::CreateCode(RandomSources sources)
    : sources_(std::move(sources)), fontSize_(ui::Font::systemFontSize()) {}

void CreateCode::changeCode() {
  std::string code;
  for (int i = 0; i < changeCount; ++i) {
    const long n = static_cast<long>(chars.size());
    // random() is never negative, but a replaced source may be: -3 % 10 is -3 in C++, and adding n
    // gives index 7.
    const long r = sources_.digit() % n;
    code += chars[static_cast<std::size_t>(r < 0 ? r + n : r)];
  }
  setChangeString(code);
}

ui::Color CreateCode::randomColor() {
  // Three separate statements fix the order of the draws; as arguments of one call their order
  // would be unspecified.
  double red = (sources_.value() & 0xFF) / 256.0;
  double green = (sources_.value() & 0xFF) / 256.0;
  double blue = (sources_.value() & 0xFF) / 256.0;
  return ui::Color::rgba(red, green, blue, 1.0);
}

ui::ImagePtr CreateCode::drawCode(ui::ImageView& imageView) {
  const ui::Size size = canvasSizeFor(imageView);
  const double w = size.width, h = size.height;
  ui::ImageContext canvas(size);

  // Must come before changeString() is read below, or the picture would show the previous code.
  changeCode();
  imageView.setBackgroundColor(randomColor());

  const ui::Font font = ui::Font::systemFont(kDigitPointSize);
  const ui::Color textColor = randomColor();
  const std::vector<std::string> digits = base::text::graphemes(changeString());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Each digit stays in its own quarter. With w = 100 and fontSize() = 14 the offset is in [0,
    // 11), so digit 2 starts at x in [50, 61). A quarter no wider than the margin gives offset 0.
    double x = offsetWithin(sources_.value(), w / 4 - fontSize()) + static_cast<double>(i) * (w / 4);
    double y = offsetWithin(sources_.value(), h - fontSize());
    canvas.drawString(digits[i], {x, y}, font, textColor);
  }

  canvas.setLineWidth(lineWidth);
  for (int i = 0; i < lineCount; ++i) {
    // Each line has its own colour, while the digits share textColor.
    canvas.setStrokeColor(randomColor());
    double x1 = offsetWithin(sources_.value(), w);
    double y1 = offsetWithin(sources_.value(), h);
    canvas.moveTo({x1, y1});
    double x2 = offsetWithin(sources_.value(), w);
    double y2 = offsetWithin(sources_.value(), h);
    canvas.addLineTo({x2, y2});
    canvas.strokePath();
  }
  return canvas.image();
}

bool CreateCode::checkCode(const std::string& input) const { return input == changeString(); }
