#pragma once
#include <QPainter>

// A QR-code-like picture: the three finder squares, timing rows, an
// alignment square and a fixed pseudo-random data pattern. It does not decode.
namespace qr_art {

constexpr int kSize = 200;  // points

void draw(QPainter& p);

}  // namespace qr_art
