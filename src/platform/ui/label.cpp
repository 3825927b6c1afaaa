#include "platform/ui/label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {

QLabel* labelOf(const View* v) { return static_cast<QLabel*>(v->qwidget()); }

QString withoutTrailingSpace(QString s) {
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

// The paragraphs of a text: LF and CR each end one, and so does a pair of the
// two in either order (CR LF, LF CR), so a pair makes one line break, not an
// empty line or a stray space.
QStringList paragraphsOf(const QString& text) {
  QStringList out;
  QString current;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
      current += c;
      continue;
    }
    out << current;
    current.clear();
    const QChar partner = c == QLatin1Char('\n') ? QLatin1Char('\r') : QLatin1Char('\n');
    if (i + 1 < text.size() && text[i + 1] == partner) ++i;
  }
  out << current;
  return out;
}

// Lays `text` out in a box of `width` x `height`: each paragraph wraps at
// the width (unless only one line is allowed), at most `maxLines` lines
// (0: no limit) and only whole lines that fit the height are kept, at least
// one. When text is left out, a tail-truncating last line ends in "…".
QStringList layOut(const QString& text, const QFont& font, double width, double height, int maxLines,
                   LineBreakMode mode) {
  const QFontMetricsF metrics(font);
  const double lineHeight = metrics.lineSpacing();
  int limit = std::max(1, static_cast<int>(std::floor((height + 0.5) / lineHeight)));
  if (maxLines > 0) limit = std::min(limit, maxLines);

  QStringList lines;
  QString rest;  // the text from the last kept line on, once the limit is reached
  bool overflow = false;
  const QStringList paragraphs = paragraphsOf(text);
  for (qsizetype p = 0; p < paragraphs.size() && !overflow; ++p) {
    const QString& paragraph = paragraphs[p];
    if (maxLines == 1) {
      lines << paragraph;
      rest = paragraph;
      overflow = p + 1 < paragraphs.size() || metrics.horizontalAdvance(paragraph) > width;
      break;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(mode == LineBreakMode::CharWrapping ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      if (lines.size() == limit) {
        overflow = true;
        break;
      }
      lines << withoutTrailingSpace(paragraph.mid(line.textStart(), line.textLength()));
      rest = paragraph.mid(line.textStart());
    }
    layout.endLayout();
    if (!overflow && lines.size() == limit && p + 1 < paragraphs.size()) overflow = true;
  }
  if (overflow && mode == LineBreakMode::TruncatingTail && !lines.isEmpty()) {
    rest = withoutTrailingSpace(rest);
    if (metrics.horizontalAdvance(rest) <= width) rest += QChar(0x2026);
    lines.back() = metrics.elidedText(rest, Qt::ElideRight, width);
  }
  return lines;
}

class LabelWidget : public qt::ViewWidget<QLabel> {
 public:
  explicit LabelWidget(Label* label) : ViewWidget(label), label_(label) {}

 protected:
  // The lines, centred as a block in the bounds, each aligned as the label is.
  void paintContent(QPaintEvent*) override {
    if (!view_) return;
    const QStringList lines = layOut(text(), font(), width(), height(), label_->numberOfLines(), label_->lineBreakMode());
    const double lineHeight = QFontMetricsF(font()).lineSpacing();
    double top = (height() - lineHeight * lines.size()) / 2;
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
      painter.drawText(QRectF(0, top, width(), lineHeight), horizontal | Qt::AlignVCenter | Qt::TextSingleLine, line);
      top += lineHeight;
    }
  }

 private:
  Label* label_;
};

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

std::vector<std::string> Label::shownLines() const {
  const QLabel* l = labelOf(this);
  std::vector<std::string> out;
  for (const QString& line : layOut(l->text(), l->font(), l->width(), l->height(), lines_, lineBreak_))
    out.push_back(qt::str(line));
  return out;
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
  l->update();
}

}  // namespace ui
