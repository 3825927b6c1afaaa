/*
 * Declares an input control that keeps its placeholder, font, border style and keyboard type as
 * plain fields with defaults, so the getters answer without asking the widget. Focus changes come
 * in from the platform through the two editing calls, while a delegate may watch editing and
 * decide on Return. The delegate's methods have default bodies, so an implementation overrides
 * just the ones it needs.
 */
#pragma once
// A one-line text input with a placeholder.
#include <memory>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/font.h"

namespace ui {

class TextField;

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual void textFieldDidBeginEditing(TextField& field) {}
  virtual void textFieldDidEndEditing(TextField& field) {}
  // Return pressed; true lets the field go on as usual.
  virtual bool textFieldShouldReturn(TextField& field) { return true; }
};

enum class TextBorderStyle { None, Line, RoundedRect };
enum class KeyboardType { Default, NumberPad, PhonePad, ASCIICapable };

class TextField : public Control {
 public:
  explicit TextField(Rect frame = {});
  ~TextField() override;

  std::string text() const;
  void setText(const std::string& text);
  std::string placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& placeholder);
  Font font() const { return font_; }
  void setFont(const Font& font);
  void setBorderStyle(TextBorderStyle style);
  TextBorderStyle borderStyle() const { return border_; }
  void setKeyboardType(KeyboardType type) { keyboard_ = type; }
  KeyboardType keyboardType() const { return keyboard_; }

  // The field holds its delegate weakly, so someone else must keep it alive; delegate() returns
  // null once it is gone.
  void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }

  bool becomeFirstResponder();
  bool resignFirstResponder();
  bool isFirstResponder() const;

  // Platform use: editing began or ended (focus moved).
  void editingBegan();
  void editingEnded();

 private:
  std::string placeholder_;
  Font font_ = Font::systemFont(17);
  TextBorderStyle border_ = TextBorderStyle::None;
  KeyboardType keyboard_ = KeyboardType::Default;
  std::weak_ptr<TextFieldDelegate> delegate_;
  bool editing_ = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace ui
