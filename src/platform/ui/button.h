#pragma once
// A push button of the custom type: a title and an image per state; sends
// TouchUpInside when tapped.
#include <map>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"

namespace ui {

class Button : public Control {
 public:
  explicit Button(Rect frame = {});

  void setTitle(const std::string& title, ControlState state = ControlState::Normal);
  std::string titleForState(ControlState state) const;
  // The title shown now (selected state first, then normal).
  std::string currentTitle() const;
  void setTitleColor(const Color& color, ControlState state = ControlState::Normal);
  void setImage(const ImagePtr& image, ControlState state = ControlState::Normal);
  ImagePtr imageForState(ControlState state) const;
  ImagePtr currentImage() const;
  void setBackgroundImage(const ImagePtr& image, ControlState state = ControlState::Normal);
  Font titleFont() const { return font_; }
  void setTitleFont(const Font& font);
  // Image above the title instead of beside it (grid buttons).
  void setImageAboveTitle(bool above);
  bool imageAboveTitle() const { return imageAbove_; }

  void setSelected(bool selected) override;
  // A button that stands for a tick box (its app toggles the selected state
  // when it is tapped): accessibility knows it as a check box that is
  // checked exactly while the button is selected.
  void setAccessibleAsCheckBox(bool checkBox);
  // A name of the app's own; without one the button is named by its title,
  // or by its image's name when it has no title.
  void setAccessibilityLabel(const std::string& label) override;
  // Taps the button as a user would (tests, accessibility).
  void tap();

 private:
  friend class ButtonWidget;
  void refresh();
  std::map<ControlState, std::string> titles_;
  std::map<ControlState, Color> titleColors_;
  std::map<ControlState, ImagePtr> images_;
  std::map<ControlState, ImagePtr> backgrounds_;
  Font font_ = Font::systemFont(17);
  bool imageAbove_ = false;
  bool hasOwnAccessibilityLabel_ = false;
  bool checkBox_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace ui
