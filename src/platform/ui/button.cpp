/*
 * Paints a button from its per-state titles, colours and images and turns clicks into
 * TouchUpInside. The setters store a value and end in refresh(), which updates the accessible name
 * and the checked state and asks for a repaint; the widget then reads the button's maps directly
 * as it paints. The selected state belongs to the button, and the widget's checked state merely
 * follows it.
 */
#include "platform/ui/button.h"

#include <QAbstractButton>
#include <QPainter>

#include "platform/ui/qt_bridge.h"

namespace ui {

// The Qt side of a Button. It keeps no title or image of its own and reads them from the button at
// each paint.
class ButtonWidget : public qt::ViewWidget<QAbstractButton> {
 public:
  explicit ButtonWidget(Button* b) : ViewWidget(b), button_(b) {
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QAbstractButton::clicked, [this] {
      if (view_) button_->sendActions(ControlEvent::TouchUpInside);
    });
    // Accessibility ticks a check box by toggling it, not by clicking it: that
    // is a tap on the box, whose action decides; the checked state then
    // follows the selected state again.
    QObject::connect(this, &QAbstractButton::toggled, [this](bool checked) {
      // Equal states mean that refresh() made the change, and stopping here ends the loop. For a
      // tick on an unselected box, checked is true and isSelected() false, so the box is tapped;
      // if the action selects nothing, refresh() unchecks it again and this handler returns at
      // once.
      if (!view_ || checked == button_->isSelected()) return;
      button_->tap();
      button_->refresh();
    });
  }
  void forgetButton() { button_ = nullptr; }

 protected:
  bool tapsHandledByBase() const override { return true; }
  // Only the app changes the selected state, and with it the checked state;
  // a click does not tick the box by itself.
  void nextCheckState() override {}
  void paintContent(QPaintEvent*) override {
    if (!view_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    bool down = isDown();
    // Selected goes before Highlighted, so a selected button keeps its selected images while
    // pressed.
    ControlState state = button_->isSelected() ? ControlState::Selected
                         : down                ? ControlState::Highlighted
                                               : ControlState::Normal;
    // Looks for the current state, then Normal, then gives an empty value: a null image or an
    // empty string.
    auto pick = [&](const auto& map) {
      auto it = map.find(state);
      if (it == map.end()) it = map.find(ControlState::Normal);
      return it == map.end() ? typename std::decay_t<decltype(map)>::mapped_type{} : it->second;
    };
    if (ImagePtr bg = pick(button_->backgrounds_)) {
      p.drawImage(QRectF(rect()), bg->qimage());
    }
    ImagePtr img = pick(button_->images_);
    QString title = qt::str(pick(button_->titles_));
    // Looked up apart from pick(), because a button without any colour set falls back to white and
    // not to a default Color.
    Color tc = Color::white();
    auto cit = button_->titleColors_.find(state);
    if (cit == button_->titleColors_.end()) cit = button_->titleColors_.find(ControlState::Normal);
    if (cit != button_->titleColors_.end()) tc = cit->second;
    QFont f = qt::font(button_->font_);
    QFontMetricsF fm(f);
    QSizeF is = img ? QSizeF(img->size().width, img->size().height) : QSizeF(0, 0);
    // An image larger than the button is scaled down to fit.
    double avail = button_->imageAbove_ && !title.isEmpty() ? height() - fm.height() - 4 : height();
    // Each step scales both sides, which keeps the proportions. With the image above, a height of
    // 60 and a font height of 20 leave 60 - 20 - 4 = 36, so a 72 by 72 image becomes 36 by 36; the
    // width is then checked on that result.
    if (is.height() > avail && avail > 0) is *= avail / is.height();
    if (is.width() > width()) is *= width() / is.width();
    double tw = title.isEmpty() ? 0 : fm.horizontalAdvance(title);
    if (button_->imageAbove_) {
      double total = is.height() + (title.isEmpty() ? 0 : fm.height() + 4);
      double y = (height() - total) / 2;
      if (img) p.drawImage(QRectF((width() - is.width()) / 2, y, is.width(), is.height()), img->qimage());
      if (!title.isEmpty()) {
        p.setFont(f);
        p.setPen(down ? qt::color(tc.withAlpha(tc.a * 0.5)) : qt::color(tc));
        p.drawText(QRectF(0, y + is.height() + 4, width(), fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, title);
      }
      return;
    }
    // Image and title are centred as one group: in a width of 100, an image 20 wide and a title 40
    // wide start at x = 20, and the text at 40.
    double total = is.width() + tw;
    double x = (width() - total) / 2;
    if (img) p.drawImage(QRectF(x, (height() - is.height()) / 2, is.width(), is.height()), img->qimage());
    if (!title.isEmpty()) {
      p.setFont(f);
      p.setPen(down ? qt::color(tc.withAlpha(tc.a * 0.5)) : qt::color(tc));
      p.drawText(QRectF(x + is.width(), 0, tw + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
    }
  }

 private:
  Button* button_;
};

// The widget is made before the button's own members exist, so the ButtonWidget constructor may
// store the pointer but must not read those members.
Button::Button(Rect frame) : Control(new ButtonWidget(this), frame) {}

void Button::setTitle(const std::string& title, ControlState state) {
  titles_[state] = title;
  refresh();
}

std::string Button::titleForState(ControlState state) const {
  auto it = titles_.find(state);
  return it == titles_.end() ? std::string() : it->second;
}

// A selected title that was set to an empty string still counts and hides the normal one; only a
// missing entry falls back. The pressed state is not considered.
std::string Button::currentTitle() const {
  if (isSelected()) {
    auto it = titles_.find(ControlState::Selected);
    if (it != titles_.end()) return it->second;
  }
  return titleForState(ControlState::Normal);
}

void Button::setTitleColor(const Color& color, ControlState state) {
  titleColors_[state] = color;
  refresh();
}

void Button::setImage(const ImagePtr& image, ControlState state) {
  images_[state] = image;
  refresh();
}

ImagePtr Button::imageForState(ControlState state) const {
  auto it = images_.find(state);
  return it == images_.end() ? nullptr : it->second;
}

ImagePtr Button::currentImage() const {
  if (isSelected()) {
    if (auto img = imageForState(ControlState::Selected)) return img;
  }
  return imageForState(ControlState::Normal);
}

void Button::setBackgroundImage(const ImagePtr& image, ControlState state) {
  backgrounds_[state] = image;
  refresh();
}

void Button::setTitleFont(const Font& font) {
  font_ = font;
  refresh();
}

void Button::setImageAboveTitle(bool above) {
  imageAbove_ = above;
  refresh();
}

// The refresh carries the new state to the check box and to the accessible name, which may differ
// between the states.
void Button::setSelected(bool selected) {
  Control::setSelected(selected);
  refresh();
}

void Button::refresh() {
  auto* w = static_cast<QAbstractButton*>(qwidget());
  // The title is painted by the widget itself and named to accessibility
  // directly: QAbstractButton's own text would set up a keyboard mnemonic,
  // which costs a keymap lookup per button on X11.
  std::string title = currentTitle();
  if (!title.empty()) {
    if (!hasOwnAccessibilityLabel_) w->setAccessibleName(qt::str(title));
  } else if (!hasOwnAccessibilityLabel_) {
    auto img = currentImage();
    w->setAccessibleName(img ? qt::str(img->name()) : QString());
  }
  // Qt tells accessibility of every change of the checked state.
  w->setCheckable(checkBox_);
  // Qt ignores setChecked on a button that is not checkable, so setCheckable has to come first.
  w->setChecked(checkBox_ && isSelected());
  w->update();
}

void Button::setAccessibleAsCheckBox(bool checkBox) {
  checkBox_ = checkBox;
  refresh();
}

// An empty label gives naming back to the button: the flag is cleared first, so that refresh() may
// set the title or the image's name again.
void Button::setAccessibilityLabel(const std::string& label) {
  hasOwnAccessibilityLabel_ = !label.empty();
  View::setAccessibilityLabel(label);
  if (!hasOwnAccessibilityLabel_) refresh();
}

void Button::tap() {
  if (isUserInteractionEnabled()) sendActions(ControlEvent::TouchUpInside);
}

}  // namespace ui
