/*
 * Renders up to four characters as a noisy JPEG held in memory. jpeg fills a pale background,
 * scatters dots, stamps tilted glyphs from a built-in bitmap table, so no font is needed, then
 * draws lines over them and encodes the result. The random values come from one generator seeded
 * by the caller, so adding or moving a draw changes what follows it.
 */
#include "captcha_image.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <array>
#include <mutex>
#include <random>

namespace standin {
namespace {

struct Glyph {
  char character;
  std::array<const char*, 7> rows;  // 5 columns each, '#' is ink
};

const Glyph kGlyphs[] = {
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
};

// Matches the exact case and returns a pointer into the static table, or null for a character
// without a bitmap, such as '0' or 'a'.
const Glyph* glyphFor(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.character == c) return &g;
  return nullptr;
}

constexpr int kCell = 4;  // one font dot is a 4 x 4 square

}  // namespace

std::string CaptchaImage::jpeg(const std::string& code, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  // Both ends are included. Several calls in one argument list may be evaluated in any order, so
  // one seed can give different pictures under different compilers.
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(between(215, 250), between(215, 250), between(215, 250)));
  {
    // Lives in its own block, so that painting has ended before the image is encoded.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 160; ++i) {
      painter.setPen(QColor(between(120, 230), between(120, 230), between(120, 230)));
      painter.drawPoint(between(0, kWidth - 1), between(0, kHeight - 1));
    }
    const int step = (kWidth - 10) / 4;
    // Characters after the fourth are ignored, and one without a glyph leaves its slot blank.
    for (std::size_t i = 0; i < code.size() && i < 4; ++i) {
      const Glyph* glyph = glyphFor(code[i]);
      if (!glyph) continue;
      painter.save();
      painter.translate(8 + step * static_cast<int>(i) + between(0, 5) + 10, kHeight / 2 + between(-2, 2));
      painter.rotate(between(-14, 14));
      // Steps from the glyph's centre to its top left corner, so the rotation turns it about its
      // middle. Five by seven dots of 4 make 20 x 28, and half of that is 10 and 14; a new kCell
      // needs new values here.
      painter.translate(-10, -14);
      // Ink stays at 110 or below per channel and the background at 215 or above, which keeps the
      // glyphs legible.
      QColor ink(between(10, 110), between(10, 110), between(10, 110));
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (glyph->rows[row][col] == '#') painter.fillRect(col * kCell, row * kCell, kCell, kCell, ink);
      painter.restore();
    }
    // Lines run from the left third to the right third, so they cross the middle of the picture.
    for (int i = 0; i < 4; ++i) {
      painter.setPen(QPen(QColor(between(60, 180), between(60, 180), between(60, 180)), 1.2));
      painter.drawLine(between(0, kWidth / 3), between(0, kHeight - 1), between(2 * kWidth / 3, kWidth - 1),
                       between(0, kHeight - 1));
    }
  }

  // Image plug-ins are loaded on first use; keep that (and the encoder) to
  // one thread at a time.
  static std::mutex writerMutex;
  // Taken after the drawing, so parallel calls wait for each other only while encoding.
  std::lock_guard lock(writerMutex);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(85);
  // A failed encoding gives an empty string, which callers must check for.
  if (!writer.write(image)) return {};
  return bytes.toStdString();
}

}  // namespace standin
