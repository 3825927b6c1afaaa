/*
 * Takes boldness from the last five characters, case-sensitively: "Helvetica-Bold" is bold,
 * "Helvetica-BoldOblique" is not, and shorter names are never compared.
 */
#include "platform/ui/font.h"

namespace ui {

Font Font::named(const std::string& name, double size) {
  Font f{name, size, false};
  f.bold = name.size() >= 5 && name.compare(name.size() - 5, 5, "-Bold") == 0;
  return f;
}

}  // namespace ui
