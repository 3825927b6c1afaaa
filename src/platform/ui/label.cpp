#include "platform/ui/label.h"

#include <QLabel>

#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {
class LabelWidget : public qt::ViewWidget<QLabel> {
 public:
  using ViewWidget::ViewWidget;
};
QLabel* labelOf(const View* v) { return static_cast<QLabel*>(v->qwidget()); }
}  // namespace

Label::Label(Rect frame) : View(new LabelWidget(this), frame) {
  setUserInteractionEnabled(false);
  labelOf(this)->setTextFormat(Qt::PlainText);
  apply();
}

void Label::setText(const std::string& text) {
  text_ = text;
  labelOf(this)->setText(qt::str(text));
}

void Label::setFont(const Font& font) {
  font_ = font;
  apply();
}

void Label::setTextColor(const Color& color) {
  textColor_ = color;
  apply();
}

void Label::setShadowColor(const Color& color) { shadowColor_ = color; }

void Label::setTextAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  apply();
}

void Label::setNumberOfLines(int lines) {
  lines_ = lines;
  apply();
}

void Label::setLineBreakMode(LineBreakMode mode) {
  lineBreak_ = mode;
  apply();
}

void Label::apply() {
  QLabel* l = labelOf(this);
  l->setFont(qt::font(font_));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, qt::color(textColor_));
  l->setPalette(pal);
  Qt::Alignment h = alignment_ == TextAlignment::Center  ? Qt::AlignHCenter
                    : alignment_ == TextAlignment::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  l->setAlignment(h | Qt::AlignVCenter);
  l->setWordWrap(lines_ != 1);
}

}  // namespace ui
