/*
 * Fills the bar from a navigation item: a centred title, a left view and a right view. Each call
 * to show takes the old side views off and chooses new ones, while the title label, the hairline
 * and the back button are made once, when first needed, and reused. A tap on the back button runs
 * the stored back action; a tap on an item's own button triggers that item.
 */
#include "platform/ui/navigation_bar.h"

namespace ui {

namespace {
const Color kTint = Color::rgba(0, 0.478, 1, 1);
}

NavigationBar::NavigationBar(Rect frame) : View(frame) { setBackgroundColor(Color::rgba(0.97, 0.97, 0.97, 0.98)); }

void NavigationBar::build() {
  // The title label also marks the bar as built, so a later show adds no second label or hairline.
  if (title_) return;
  Rect frame = this->frame();
  title_ = std::make_shared<Label>(Rect(70, 0, frame.width() - 140, frame.height()));
  title_->setFont(Font::boldSystemFont(17));
  title_->setTextAlignment(TextAlignment::Center);
  addSubview(title_);
  auto hairline = std::make_shared<View>(Rect(0, frame.height() - 0.5, frame.width(), 0.5));
  hairline->setBackgroundColor(Color::rgba(0, 0, 0, 0.3));
  addSubview(hairline);
}

// back_ is kept after it leaves the bar, so it counts as shown only while it is also the left
// view.
std::shared_ptr<Button> NavigationBar::backButton() const { return back_ && back_ == left_ ? back_ : nullptr; }

std::shared_ptr<View> NavigationBar::viewForItem(const BarButtonItemPtr& item, bool left) {
  if (!item) return nullptr;
  std::shared_ptr<View> v = item->customView();
  if (!v) {
    auto b = std::make_shared<Button>(Rect(0, 0, 60, 44));
    if (!item->imageName().empty()) b->setImage(Image::named(item->imageName()));
    b->setTitle(item->title());
    b->setTitleColor(kTint);
    b->setTitleFont(Font::systemFont(16));
    if (!item->accessibilityLabel().empty()) b->setAccessibilityLabel(item->accessibilityLabel());
    // Held weakly, so the button does not keep its item alive; once the item is gone a tap does
    // nothing.
    std::weak_ptr<BarButtonItem> weak = item;
    b->addAction(ControlEvent::TouchUpInside, [weak](Sender) {
      if (auto i = weak.lock()) i->trigger();
    });
    v = b;
  }
  Rect f = v->frame();
  // Only the position is replaced, the size stays: in a 320-wide bar a 60-wide view goes to x 8 on
  // the left or 252 on the right.
  double x = left ? 8 : frame().width() - 8 - f.width();
  v->setFrame(Rect(x, (frame().height() - f.height()) / 2, f.width(), f.height()));
  return v;
}

void NavigationBar::show(NavigationItem* item, const std::optional<std::string>& backTitle) {
  build();
  if (left_) left_->removeFromSuperview();
  if (right_) right_->removeFromSuperview();
  left_.reset();
  right_.reset();
  title_->setText(item ? item->title() : std::string());
  if (!item) return;
  // The screen's own left item wins over the back button.
  if (item->leftBarButtonItem()) {
    left_ = viewForItem(item->leftBarButtonItem(), true);
  } else if (backTitle && !item->hidesBackButton()) {
    if (!back_) {
      back_ = std::make_shared<Button>(Rect(0, 0, 90, 44));
      back_->setTitleColor(kTint);
      back_->setTitleFont(Font::systemFont(17));
      back_->addAction(ControlEvent::TouchUpInside, [this](Sender) {
        if (backAction_) backAction_();
      });
    }
    // A back item with an empty title leaves the arrow alone.
    back_->setTitle(backTitle->empty() ? "\u2039" : "\u2039 " + *backTitle);
    // The arrow alone is drawn large, as a chevron; with a title, at text size.
    back_->setTitleFont(Font::systemFont(backTitle->empty() ? 34 : 17));
    back_->setAccessibilityLabel(backTitle->empty() ? "返回" : *backTitle);
    back_->setFrame(Rect(4, 0, backTitle->empty() ? 36 : 90, frame().height()));
    left_ = back_;
  }
  if (item->rightBarButtonItem()) right_ = viewForItem(item->rightBarButtonItem(), false);
  if (left_) addSubview(left_);
  if (right_) addSubview(right_);
}

}  // namespace ui
