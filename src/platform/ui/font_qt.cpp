#include <QFont>

#include "platform/ui/qt_bridge.h"

namespace ui::qt {

QFont font(const Font& f) {
  QFont q(QStringLiteral("WenQuanYi Micro Hei"));
  q.setStyleHint(QFont::SansSerif);
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSize))));
  q.setBold(f.bold);
  return q;
}

}  // namespace ui::qt
