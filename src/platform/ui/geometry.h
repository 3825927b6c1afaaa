/*
 * Plain value types for layout, compared exactly, member by member. A Rect stores an origin and a
 * size and derives its far edges and middle from them on each call. Negative sizes are kept as
 * they are and count as empty.
 */
#pragma once
// Points, sizes and rectangles in points, y down, as the screens give them.
#include <cmath>

namespace ui {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  constexpr Rect(Point o, Size s) : origin(o), size(s) {}

  double x() const { return origin.x; }
  double y() const { return origin.y; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  bool isEmpty() const { return size.isEmpty(); }
  // The comparisons are strict, so rectangles that only share an edge do not intersect: one ending
  // at x = 10 misses one starting at 10. A zero-size rectangle strictly inside another does
  // intersect it.
  bool intersects(const Rect& o) const {
    return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
  }
  bool operator==(const Rect&) const = default;
};

struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const EdgeInsets&) const = default;
};

// A row (or item) in a section of a table or collection view.
struct IndexPath {
  // The member order sets the sort order: section first, then row, so {0, 9} comes before {1, 0}.
  // Swapping the members would reorder maps keyed by index path and break the braces in forRow and
  // forItem.
  int section = 0;
  int row = 0;
  int item() const { return row; }
  // Takes the row first, the reverse of the order in which the members are stored.
  static IndexPath forRow(int row, int section) { return {section, row}; }
  static IndexPath forItem(int item, int section) { return {section, item}; }
  bool operator==(const IndexPath&) const = default;
  auto operator<=>(const IndexPath&) const = default;
};

}  // namespace ui
