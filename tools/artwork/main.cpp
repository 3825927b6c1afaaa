// Draws every picture of the app bundle into the folder given as the only
// argument (resources/images). The same program always draws the same files.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <vector>

#include "art_canvas.h"
#include "banner_art.h"
#include "control_art.h"
#include "grid_icon_art.h"
#include "qr_art.h"

namespace {

struct Picture {
  QString name;
  int width;   // points
  int height;  // points
  int scale;   // pixels per point
  ArtCanvas::Background background;
  std::function<void(QPainter&)> draw;
};

std::vector<Picture> pictures() {
  using B = ArtCanvas::Background;
  const int bw = banner_art::kWidth, bh = banner_art::kHeight;
  std::vector<Picture> list = {
      {"1", bw, bh, 2, B::Opaque, banner_art::freightTrain},
      {"2", bw, bh, 2, B::Opaque, banner_art::containerYard},
      {"3", bw, bh, 2, B::Opaque, banner_art::station},
      {"4", bw, bh, 2, B::Opaque, banner_art::brand},
      {"ic_title_back", 25, 25, 2, B::Transparent, control_art::backChevron},
      {"ic_menu", 25, 25, 2, B::Transparent, control_art::menuLines},
      {"1imageview", 20, 20, 2, B::Transparent, control_art::timelineBullet},
      {"2pointView", 20, 20, 2, B::Transparent, control_art::latestBullet},
      {"2_1", 22, 22, 2, B::Transparent, control_art::checkBoxOff},
      {"2_2", 22, 22, 2, B::Transparent, control_art::checkBoxOn},
      {"erweima", qr_art::kSize, qr_art::kSize, 2, B::Opaque, qr_art::draw},
      // Shown at its pixel size: the code drawn into it takes this size in points.
      {"code_placeholder", 100, 40, 1, B::Opaque, control_art::codePlaceholder},
  };
  for (int i = 1; i <= grid_icon_art::kCount; ++i)
    list.push_back({QStringLiteral("func_%1").arg(i), grid_icon_art::kSize, grid_icon_art::kSize,
                    2, B::Transparent, [i](QPainter& p) { grid_icon_art::draw(p, i); }});
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no screen is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork <output folder>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "artwork: cannot create %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (const Picture& pic : pictures()) {
    ArtCanvas canvas(pic.width, pic.height, pic.scale, pic.background);
    pic.draw(canvas.painter());
    if (!canvas.save(dir, pic.name)) {
      std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(pic.name));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
