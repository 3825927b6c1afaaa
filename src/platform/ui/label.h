#pragma once
// A read-only text. It draws only inside its bounds: the text wraps (when
// more than one line is allowed), the lines that do not fit the height or
// the line limit are dropped, and the last line shown ends in an ellipsis
// when text was left out (the default line break mode).
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/view.h"

namespace ui {

enum class TextAlignment { Left, Center, Right };
enum class LineBreakMode { WordWrapping, CharWrapping, Clipping, TruncatingTail };

class Label : public View {
 public:
  explicit Label(Rect frame = {});

  std::string text() const { return text_; }
  void setText(const std::string& text);
  Font font() const { return font_; }
  void setFont(const Font& font);
  Color textColor() const { return textColor_; }
  void setTextColor(const Color& color);
  Color shadowColor() const { return shadowColor_; }
  void setShadowColor(const Color& color);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment);
  // 0: as many lines as the text needs; 1 (the default): one line.
  int numberOfLines() const { return lines_; }
  void setNumberOfLines(int lines);
  LineBreakMode lineBreakMode() const { return lineBreak_; }
  void setLineBreakMode(LineBreakMode mode);

  // The lines as the label draws them in its current bounds.
  std::vector<std::string> shownLines() const;

 private:
  void apply();
  std::string text_;
  Font font_ = Font::labelDefault();
  Color textColor_ = Color::black();
  Color shadowColor_ = Color::clear();
  TextAlignment alignment_ = TextAlignment::Left;
  int lines_ = 1;
  LineBreakMode lineBreak_ = LineBreakMode::TruncatingTail;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace ui
