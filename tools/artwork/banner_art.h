#pragma once
#include <QPainter>

// The four home banners, each drawn over the whole 375 x 121 point canvas.
namespace banner_art {

constexpr int kWidth = 375;
constexpr int kHeight = 121;

void freightTrain(QPainter& p);     // a freight train crossing a landscape
void containerYard(QPainter& p);    // stacked shipping containers at a yard
void station(QPainter& p);          // a station with a platform and a clock
void brand(QPainter& p);            // the service's name over a stylised track

}  // namespace banner_art
