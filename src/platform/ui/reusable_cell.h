#pragma once
// What the cells of tables and collection views share: a reuse identifier,
// a content view that fills the cell (where a nib's subviews go) and a
// selected state.
#include <memory>
#include <string>

#include "platform/ui/view.h"

namespace ui {

class ReusableCell : public View {
 public:
  explicit ReusableCell(Rect frame);
  ~ReusableCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }

  // Made on first use; the cell's own subviews go here.
  std::shared_ptr<View> contentView();
  View* contentViewForNib() override { return contentView().get(); }

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated);
  // Before the cell is handed out again by a dequeue.
  virtual void prepareForReuse() {}

  void layoutSubviews() override;

  // Platform use.
  void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
  // Cells made since the program started, and cells alive now (tests and
  // benchmarks count them).
  static long createdCount();
  static long liveCount();

 private:
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  bool selected_ = false;
};

}  // namespace ui
