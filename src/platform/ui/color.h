/*
 * Holds a colour as a plain value whose components are stored as given, without clamping. A
 * default Color equals clear(), and equality is exact per component.
 */
#pragma once
// An RGBA colour, each component from 0 to 1.

namespace ui {

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 0;

  static Color rgba(double red, double green, double blue, double alpha = 1.0) { return {red, green, blue, alpha}; }
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
  static Color gray() { return {0.5, 0.5, 0.5, 1}; }
  static Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
  static Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
  static Color orange() { return {1, 0.5, 0, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
  static Color red() { return {1, 0, 0, 1}; }

  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Looks at alpha alone, so white().withAlpha(0) counts as clear although it does not compare
  // equal to clear().
  bool isClear() const { return a <= 0; }
  bool operator==(const Color&) const = default;
};

}  // namespace ui
