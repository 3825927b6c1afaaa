#pragma once
// A row of segments of which one is selected; a tap on another segment
// selects it and sends ValueChanged.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class SegmentedControl : public Control {
 public:
  explicit SegmentedControl(const std::vector<std::string>& segments = {}, Rect frame = {});
  ~SegmentedControl() override;

  int numberOfSegments() const { return static_cast<int>(titles_.size()); }
  std::string titleForSegment(int index) const;
  // -1 when none is selected.
  int selectedSegmentIndex() const { return selected_; }
  void setSelectedSegmentIndex(int index);
  void setTintColor(const Color& color);
  Color tintColor() const { return tint_; }
  // Taps a segment as a user would (tests, accessibility).
  void tapSegment(int index);

  void setFrame(const Rect& frame) override;

 private:
  void rebuild();
  std::vector<std::string> titles_;
  int selected_ = -1;
  Color tint_ = Color::rgba(0, 0.478, 1, 1);
  std::vector<QWidget*> segmentWidgets_;
};

}  // namespace ui
