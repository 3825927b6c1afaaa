#pragma once
// The loading overlay: shown over a view while a request runs, with a
// spinner and a text, the background dimmed. While shown it takes every
// touch of the view it covers.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/view.h"

class ProgressOverlay : public ui::View {
 public:
  // Shows a new overlay over `view` (fading in when animated) and returns it.
  static std::shared_ptr<ProgressOverlay> show(const ui::ViewPtr& view, bool animated);

  explicit ProgressOverlay(ui::Rect frame);
  void setIndeterminate();
  void setText(const std::string& text);
  std::string text() const { return text_; }
  void setDimmed(bool dimmed);
  bool isDimmed() const { return dimmed_; }
  // Fades out (when animated) and leaves the view.
  void hide(bool animated);
  bool isShown() const { return shown_; }

  // The overlays shown now, oldest first (tests).
  static std::vector<std::shared_ptr<ProgressOverlay>> visibleOverlays();

  void layoutSubviews() override;

 private:
  void build();
  std::string text_;
  bool dimmed_ = false;
  bool shown_ = false;
  std::shared_ptr<ui::View> box_;
  std::shared_ptr<ui::View> spinner_;
  std::shared_ptr<ui::View> label_;
};
