#pragma once
// A row of a table. Cells of the default style show a text label in their
// content view; a selected cell shows its selected-background view behind
// the content (unless its selection style is None).
//
// Made in code with a style and a reuse identifier, or with the plain
// constructor by a nib or a class registration (the table gives it its reuse
// identifier).
#include <memory>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/reusable_cell.h"

namespace ui {

enum class TableViewCellStyle { Default };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };

class TableViewCell : public ReusableCell {
 public:
  TableViewCell();
  // Default is the one style there is.
  TableViewCell(TableViewCellStyle style, const std::string& reuseIdentifier);

  // Made on first use, in the content view, 15 points from the left edge.
  std::shared_ptr<Label> textLabel();

  std::shared_ptr<View> selectedBackgroundView() const { return selectedBackground_; }
  void setSelectedBackgroundView(const std::shared_ptr<View>& view);
  TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(TableViewCellSelectionStyle style);

  void setSelected(bool selected, bool animated) override;
  void layoutSubviews() override;
  // A tap on the cell selects its row in the table it is in.
  void touchesEnded() override;

  // A cell that acts as a button when tapped (a menu's item): accessibility
  // knows it as a button by its name, without children of its own, whose
  // press is a tap on the cell. Else it is a plain element with its labels.
  bool isAccessibleAsButton() const { return accessibleAsButton_; }
  void setAccessibleAsButton(bool button) { accessibleAsButton_ = button; }

  // Platform use: the table shows a separator line under the cell, and names
  // the cell for accessibility after the data source filled it: the name the
  // app gave, else the text label's text (else the texts of its labels).
  void setSeparatorShown(bool shown);
  void updateAccessibilityName();

  // A cell's size when made in code.
  static constexpr Rect kDefaultFrame{0, 0, 320, 44};

 private:
  void showSelection(bool animated);
  TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<View> selectedBackground_;
  std::shared_ptr<View> defaultSelectedBackground_;
  std::shared_ptr<View> separator_;
  bool separatorShown_ = false;
  bool accessibleAsButton_ = false;
  std::string autoName_;
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

}  // namespace ui
