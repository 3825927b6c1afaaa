/*
 * Paints a fixed black-and-white grid of modules. draw gets the grid from pattern, where the fixed
 * squares and timing lines go in first and a hash fills the cells still marked kFree, then paints
 * the cells holding 1 over a white ground. That order matters, since the fill relies on kFree to
 * leave the fixed parts alone.
 */
#include "qr_art.h"

#include <array>
#include <cstdint>

namespace qr_art {
namespace {

constexpr int kModules = 29;  // the grid of a version-3 symbol
using Grid = std::array<std::array<int, kModules>, kModules>;
constexpr int kFree = -1;

// Writes the light border as well as the 7 x 7 square, so the hash fill cannot touch it. Border
// cells off the grid are skipped: with top 0, row -1 is dropped and row 7 stays light.
void finder(Grid& g, int top, int left) {
  for (int r = -1; r <= 7; ++r)
    for (int c = -1; c <= 7; ++c) {
      const int y = top + r, x = left + c;
      if (y < 0 || x < 0 || y >= kModules || x >= kModules) continue;
      const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
      const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
      const bool inside = r >= 0 && r <= 6 && c >= 0 && c <= 6;
      g[y][x] = inside && (ring || core) ? 1 : 0;
    }
}

void alignment(Grid& g, int centreRow, int centreCol) {
  for (int r = -2; r <= 2; ++r)
    for (int c = -2; c <= 2; ++c) {
      const bool ring = r == -2 || r == 2 || c == -2 || c == 2;
      g[centreRow + r][centreCol + c] = (ring || (r == 0 && c == 0)) ? 1 : 0;
    }
}

Grid pattern() {
  Grid g;
  for (auto& row : g) row.fill(kFree);
  finder(g, 0, 0);
  finder(g, 0, kModules - 7);
  finder(g, kModules - 7, 0);
  alignment(g, kModules - 7, kModules - 7);
  // Runs from 8 to 20, between the finder borders at 7 and 21.
  for (int i = 8; i < kModules - 8; ++i) {
    g[6][i] = (i % 2 == 0) ? 1 : 0;
    g[i][6] = (i % 2 == 0) ? 1 : 0;
  }
  g[kModules - 8][8] = 1;  // the dark module beside the lower finder
  // A fixed hash of the module's place: the same picture every run.
  for (int r = 0; r < kModules; ++r)
    for (int c = 0; c < kModules; ++c)
      if (g[r][c] == kFree) {
        std::uint32_t h = std::uint32_t(r * 131 + c * 7919) * 0x9E3779B9u;
        h ^= h >> 15;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        g[r][c] = (h & 0xFF) < 120 ? 1 : 0;
      }
  return g;
}

}  // namespace

void draw(QPainter& p) {
  // Whole pixels per module keep the edges crisp.
  const qreal pixelScale = p.transform().m11();
  const int totalPixels = int(kSize * pixelScale);
  // Rounded down: at a scale of 2, 400 pixels give 352 / 29 = 12 per module, and the 52 left over
  // split into margins of 26.
  const int modulePixels = int(totalPixels * 0.88) / kModules;
  const int margin = (totalPixels - modulePixels * kModules) / 2;
  p.save();
  // The rectangles below are in device pixels, so the caller's scale must not apply a second time.
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, 0, totalPixels, totalPixels), Qt::white);
  const Grid g = pattern();
  for (int r = 0; r < kModules; ++r)
    for (int c = 0; c < kModules; ++c)
      if (g[r][c] == 1)
        p.fillRect(QRect(margin + c * modulePixels, margin + r * modulePixels, modulePixels,
                         modulePixels),
                   Qt::black);
  p.restore();
}

}  // namespace qr_art
