#include <fontconfig/fontconfig.h>

#include <QFont>
#include <future>

#include "platform/ui/qt_bridge.h"

namespace ui::qt {

// The CJK sans font first; what it lacks (emoji, pictographs) comes from the
// colour emoji font before fontconfig's general fallback.
QFont font(const Font& f) {
  QFont q;
  q.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Color Emoji")});
  q.setStyleHint(QFont::SansSerif);
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSize))));
  q.setBold(f.bold);
  return q;
}

}  // namespace ui::qt

namespace ui::qt {

void warmUpFonts() {
  // fontconfig keeps its configuration process-wide; once it is read, Qt's
  // own initialisation finds it ready.
  static std::future<void> warm = std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace ui::qt
