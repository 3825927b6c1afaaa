#pragma once
// Platform-internal: where the headers and rows of a table lie, in content
// coordinates (y down from the top of the content), and which of them a
// range of the content shows. Built once per reload; queries take
// logarithmic time, so a table of any length lays out like a short one.
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

class TableGeometry {
 public:
  void clear();
  // Sections are added in order: the header, the rows, the footer.
  void beginSection(double headerHeight);
  void addRow(double height);
  void endSection(double footerHeight);

  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfRows(int section) const;
  bool contains(IndexPath indexPath) const;
  double contentHeight() const { return height_; }

  // Top and height of a row, of a section's header, of a whole section and
  // of its rows (header and footer excluded).
  std::pair<double, double> row(IndexPath indexPath) const;
  std::pair<double, double> header(int section) const;
  std::pair<double, double> section(int section) const;
  std::pair<double, double> rows(int section) const;

  // The rows and the sections that the content between y0 and y1 shows, in
  // order.
  std::vector<IndexPath> rowsBetween(double y0, double y1) const;
  std::vector<int> sectionsBetween(double y0, double y1) const;

 private:
  struct Section {
    double top = 0;
    double header = 0;
    double footer = 0;
    std::vector<double> rowTops;  // the top of each row, then the end of the last
  };
  int sectionAt(double y) const;
  std::vector<Section> sections_;
  double height_ = 0;
};

}  // namespace ui
