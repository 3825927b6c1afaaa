#pragma once
// A font: the system font of a size, its bold form, or a font by name.
#include <string>

namespace ui {

struct Font {
  std::string name;  // "" for the system font
  double pointSize = 17;
  bool bold = false;

  static Font systemFont(double size) { return {"", size, false}; }
  static Font boldSystemFont(double size) { return {"", size, true}; }
  // A named font; "Helvetica-Bold" and other "-Bold" names are bold sans.
  static Font named(const std::string& name, double size);
  // The platform's system font size (14 points).
  static double systemFontSize() { return 14; }
  // The default font of labels, buttons and fields (17 points).
  static Font labelDefault() { return systemFont(17); }

  bool operator==(const Font&) const = default;
};

}  // namespace ui
