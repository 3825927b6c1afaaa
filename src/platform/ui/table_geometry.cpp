/*
 * Stacks sections of header, rows and footer into absolute y positions and answers which of them
 * lie in a vertical range. A section is filled in a fixed order: beginSection, addRow for each
 * row, then endSection, which alone moves the total height on to where the next section starts.
 * Range queries first find the sections, then the rows inside them, by binary search over these
 * running positions.
 */
#include "platform/ui/table_geometry.h"

#include <algorithm>

namespace ui {

void TableGeometry::clear() {
  sections_.clear();
  height_ = 0;
}

void TableGeometry::beginSection(double headerHeight) {
  Section s;
  s.top = height_;
  s.header = std::max(0.0, headerHeight);
  // rowTops holds one entry more than there are rows, the last being the end of the last row. A
  // header of 30 at y 0 and two rows of 44 give 30, 74, 118.
  s.rowTops.push_back(height_ + s.header);
  sections_.push_back(std::move(s));
}

void TableGeometry::addRow(double height) {
  // Needs a section begun before; back() on an empty vector is undefined.
  auto& s = sections_.back();
  s.rowTops.push_back(s.rowTops.back() + std::max(0.0, height));
}

void TableGeometry::endSection(double footerHeight) {
  auto& s = sections_.back();
  s.footer = std::max(0.0, footerHeight);
  height_ = s.rowTops.back() + s.footer;
}

int TableGeometry::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<int>(sections_[static_cast<std::size_t>(section)].rowTops.size()) - 1;
}

bool TableGeometry::contains(IndexPath p) const { return p.row >= 0 && p.row < numberOfRows(p.section); }

std::pair<double, double> TableGeometry::row(IndexPath p) const {
  if (!contains(p)) return {0, 0};
  const auto& tops = sections_[static_cast<std::size_t>(p.section)].rowTops;
  auto r = static_cast<std::size_t>(p.row);
  return {tops[r], tops[r + 1] - tops[r]};
}

std::pair<double, double> TableGeometry::header(int section) const {
  if (section < 0 || section >= numberOfSections()) return {0, 0};
  const auto& s = sections_[static_cast<std::size_t>(section)];
  return {s.top, s.header};
}

std::pair<double, double> TableGeometry::section(int section) const {
  if (section < 0 || section >= numberOfSections()) return {0, 0};
  const auto& s = sections_[static_cast<std::size_t>(section)];
  return {s.top, s.rowTops.back() + s.footer - s.top};
}

std::pair<double, double> TableGeometry::rows(int section) const {
  if (section < 0 || section >= numberOfSections()) return {0, 0};
  const auto& s = sections_[static_cast<std::size_t>(section)];
  return {s.rowTops.front(), s.rowTops.back() - s.rowTops.front()};
}

int TableGeometry::sectionAt(double y) const {
  // The last section that starts at or above y.
  auto it = std::upper_bound(sections_.begin(), sections_.end(), y,
                             [](double v, const Section& s) { return v < s.top; });
  // Also the answer when there are no sections at all, so callers must test for that, as
  // sectionsBetween does.
  if (it == sections_.begin()) return 0;
  return static_cast<int>(it - sections_.begin()) - 1;
}

std::vector<int> TableGeometry::sectionsBetween(double y0, double y1) const {
  std::vector<int> out;
  if (sections_.empty() || y1 <= y0) return out;
  for (int s = sectionAt(y0); s < numberOfSections(); ++s) {
    auto [top, height] = section(s);
    if (top >= y1) break;
    // The second test lets in a section of no height that starts exactly at y0, which the first
    // would drop.
    if (top + height > y0 || (height == 0 && top >= y0)) out.push_back(s);
  }
  return out;
}

std::vector<IndexPath> TableGeometry::rowsBetween(double y0, double y1) const {
  std::vector<IndexPath> out;
  for (int s : sectionsBetween(y0, y1)) {
    const auto& tops = sections_[static_cast<std::size_t>(s)].rowTops;
    int n = static_cast<int>(tops.size()) - 1;
    // The first row whose end lies below y0.
    auto first = std::upper_bound(tops.begin() + 1, tops.end(), y0);
    // The search runs over row ends, so the entry found is one past the row's index. With tops 30,
    // 74, 118 and y0 74 it finds 118 at index 2, hence row 1; row 0, ending right at 74, is left
    // out. If no row ends below y0, r equals n and the loop does not run.
    for (int r = static_cast<int>(first - tops.begin()) - 1; r < n; ++r) {
      auto i = static_cast<std::size_t>(r);
      if (tops[i] >= y1) break;
      // Rows of no height are left out.
      if (tops[i + 1] > tops[i]) out.push_back(IndexPath::forRow(r, s));
    }
  }
  return out;
}

}  // namespace ui
