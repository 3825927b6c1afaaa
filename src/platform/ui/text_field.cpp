/*
 * Wraps a Qt line edit as a text field: the widget holds the text and turns Qt's signals and focus
 * events into control actions and delegate calls. Focus events and the first-responder methods
 * both lead to editingBegan and editingEnded, where editing_ makes sure that each start or end is
 * reported once.
 */
#include "platform/ui/text_field.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace ui {

namespace {
class FieldWidget : public qt::ViewWidget<QLineEdit> {
 public:
  explicit FieldWidget(TextField* f) : ViewWidget(f), field_(f) {
    setFrame(false);
    setTextMargins(6, 0, 6, 0);
    QPalette pal = palette();
    // A transparent base lets the border and fill painted in paintContent show behind the text.
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    // Qt sends textEdited for the user's edits only, so setText causes no EditingChanged action.
    QObject::connect(this, &QLineEdit::textEdited, [this] {
      // field_ is a plain pointer, so the handlers use it only while view_ is set.
      if (view_) field_->sendActions(ControlEvent::EditingChanged);
    });
    QObject::connect(this, &QLineEdit::returnPressed, [this] {
      if (!view_) return;
      if (auto d = field_->delegate()) d->textFieldShouldReturn(*field_);
    });
  }
  TextField* field_;

 protected:
  bool tapsHandledByBase() const override { return true; }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    if (view_) field_->editingBegan();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (view_) field_->editingEnded();
  }
  void paintContent(QPaintEvent* e) override {
    if (view_ && field_->borderStyle() != TextBorderStyle::None) {
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      bool rounded = field_->borderStyle() == TextBorderStyle::RoundedRect;
      p.setPen(QPen(QColor(200, 200, 205), 1));
      p.setBrush(rounded ? QColor(Qt::white) : QColor(Qt::transparent));
      // Half a unit in, the 1-wide line lies wholly inside the widget: at width 100 it runs from
      // 0.5 to 99.5.
      QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
      if (rounded) {
        p.drawRoundedRect(r, 5, 5);
      } else {
        p.drawRect(r);
      }
    }
    // Drawn last, so the text and cursor lie over the border and fill.
    QLineEdit::paintEvent(e);
  }
};
QLineEdit* editOf(const View* v) { return static_cast<QLineEdit*>(v->qwidget()); }
}  // namespace

// Passes the default font to the widget, which would otherwise keep Qt's own.
TextField::TextField(Rect frame) : Control(new FieldWidget(this), frame) { setFont(font_); }

TextField::~TextField() = default;

std::string TextField::text() const { return qt::str(editOf(this)->text()); }

void TextField::setText(const std::string& text) { editOf(this)->setText(qt::str(text)); }

void TextField::setPlaceholder(const std::string& placeholder) {
  placeholder_ = placeholder;
  editOf(this)->setPlaceholderText(qt::str(placeholder));
  // A screen reader names an empty field by what it asks for.
  editOf(this)->setAccessibleName(qt::str(placeholder));
}

void TextField::setFont(const Font& font) {
  font_ = font;
  editOf(this)->setFont(qt::font(font));
}

void TextField::setBorderStyle(TextBorderStyle style) {
  border_ = style;
  qwidget()->update();
}

bool TextField::becomeFirstResponder() {
  editOf(this)->setFocus(Qt::OtherFocusReason);
  // Without a visible window Qt gives no focus; editing still begins.
  editingBegan();
  return true;
}

bool TextField::resignFirstResponder() {
  // Losing focus may already have ended editing through focusOutEvent; the call below then does
  // nothing.
  if (editOf(this)->hasFocus()) editOf(this)->clearFocus();
  editingEnded();
  return true;
}

bool TextField::isFirstResponder() const { return editing_; }

void TextField::editingBegan() {
  if (editing_) return;
  // Set before the delegate is called, so a delegate that asks for focus again does not get a
  // second call.
  editing_ = true;
  auto keep = shared_from_this();
  if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
}

void TextField::editingEnded() {
  if (!editing_) return;
  editing_ = false;
  auto keep = shared_from_this();
  if (auto d = delegate()) d->textFieldDidEndEditing(*this);
}

}  // namespace ui
