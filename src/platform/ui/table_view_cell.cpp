/*
 * Shows a table row's selection, separator and text, and passes taps on it to the table. The
 * label, the separator and the grey selection background are made when first needed, and
 * layoutSubviews fits those that exist to the cell's bounds. Changes to the selected state, the
 * selection style or the background view all end in showSelection, which settles what is visible.
 * For screen readers a cell can act as one button, whose press takes the same path as a tap.
 */
#include "platform/ui/table_view_cell.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/table_view.h"
#include "platform/ui/view_accessible.h"

namespace ui {

namespace {
const Color kSelectedGrey = Color::rgba(0.85, 0.85, 0.85, 1);
const Color kSeparator = Color::rgba(0.78, 0.78, 0.8, 1);
// Margin on both sides of the label, and on the left of the separator so that it lines up with the
// text.
constexpr double kTextInset = 15;

// The cell whose own widget `object` is (not one of its subviews').
TableViewCell* cellOfWidget(QObject* object) { return dynamic_cast<TableViewCell*>(qt::ownView(object)); }

// A cell as accessibility sees it. The cell decides at every question
// whether it acts as a button, so the interface may be made before the app
// says so (Qt makes one as soon as the widget gets a parent).
class CellAccessible : public qt::ViewAccessible {
 public:
  explicit CellAccessible(QWidget* widget) : ViewAccessible(widget) {}

  QAccessible::Role role() const override { return asButton() ? QAccessible::Button : QAccessibleWidget::role(); }
  QStringList actionNames() const override {
    return asButton() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
  }
  // The press is a tap, from the event loop: what the tap does may replace
  // the screen the cell is in.
  void doAction(const QString& name) override {
    if (!asButton() || name != pressAction()) return QAccessibleWidget::doAction(name);
    // The cell may be gone by the time the event loop runs this, so it is held weakly; the timer
    // is also dropped if the widget is destroyed first.
    std::weak_ptr<Object> weak = cell()->weak_from_this();  // asButton(): there is a cell
    QTimer::singleShot(0, widget(), [weak] {
      if (auto tapped = std::static_pointer_cast<TableViewCell>(weak.lock())) tapped->touchesEnded();
    });
  }

 protected:
  // A button reads as its name alone.
  bool childrenHidden() const override { return asButton(); }

 private:
  // Looked up at each question instead of stored, so a widget without a cell simply does not act
  // as a button.
  TableViewCell* cell() const { return cellOfWidget(widget()); }
  bool asButton() const {
    TableViewCell* c = cell();
    return c && c->isAccessibleAsButton();
  }
};

QAccessibleInterface* cellAccessibleFactory(const QString&, QObject* object) {
  if (cellOfWidget(object)) return new CellAccessible(static_cast<QWidget*>(object));
  return nullptr;
}
}  // namespace

TableViewCell::TableViewCell() : ReusableCell(kDefaultFrame) {
  static const bool accessibilityInstalled = (QAccessible::installFactory(cellAccessibleFactory), true);
  (void)accessibilityInstalled;
  setBackgroundColor(Color::white());
}

TableViewCell::TableViewCell(TableViewCellStyle, const std::string& reuseIdentifier) : TableViewCell() {
  setReuseIdentifier(reuseIdentifier);
}

std::shared_ptr<Label> TableViewCell::textLabel() {
  if (!textLabel_) {
    Rect b = bounds();
    // A cell 320 wide gets a label of 290; below 30 the width stops at 0 instead of turning
    // negative.
    textLabel_ = std::make_shared<Label>(Rect(kTextInset, 0, std::max(0.0, b.width() - 2 * kTextInset), b.height()));
    contentView()->addSubview(textLabel_);
  }
  return textLabel_;
}

void TableViewCell::setSelectedBackgroundView(const std::shared_ptr<View>& view) {
  // Only a different view is taken out; setting the same one again leaves it in place. Null brings
  // back the grey default.
  if (selectedBackground_ && selectedBackground_ != view) selectedBackground_->removeFromSuperview();
  selectedBackground_ = view;
  showSelection(false);
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
  selectionStyle_ = style;
  showSelection(false);
}

void TableViewCell::setSelected(bool selected, bool animated) {
  ReusableCell::setSelected(selected, animated);
  showSelection(animated);
}

void TableViewCell::showSelection(bool animated) {
  // A style of None hides the background but leaves the cell selected.
  bool shown = isSelected() && selectionStyle_ != TableViewCellSelectionStyle::None;
  std::shared_ptr<View> bg = selectedBackground_;
  if (!bg && shown) {
    if (!defaultSelectedBackground_) {
      defaultSelectedBackground_ = std::make_shared<View>(bounds());
      defaultSelectedBackground_->setBackgroundColor(kSelectedGrey);
    }
    bg = defaultSelectedBackground_;
  }
  // The grey view stays in the cell only while it is the one to show, so it never lies beside the
  // app's own.
  if (defaultSelectedBackground_ && bg != defaultSelectedBackground_) defaultSelectedBackground_->removeFromSuperview();
  if (!bg) return;
  if (shown) {
    bg->setFrame(bounds());
    // Index 0 puts the background beneath the cell's other subviews, so the text stays readable
    // over it.
    if (bg->superview().get() != this) insertSubviewAt(bg, 0);
    // An earlier fade may have left the view transparent.
    bg->setAlpha(1);
    bg->setHidden(false);
  } else if (animated && bg->superview().get() == this && !bg->isHidden()) {
    std::weak_ptr<View> weak = bg;
    std::weak_ptr<TableViewCell> self = std::static_pointer_cast<TableViewCell>(shared_from_this());
    View::animate(0.3, [bg] { bg->setAlpha(0); }, [weak, self](bool) {
      auto v = weak.lock();
      auto c = self.lock();
      // If the cell was selected again during the fade, the view must stay visible. Otherwise it
      // is hidden first and then made opaque, so it does not flash and is ready for the next
      // selection.
      if (v && c && !c->isSelected()) v->setHidden(true), v->setAlpha(1);
    });
  } else {
    bg->setHidden(true);
  }
}

void TableViewCell::layoutSubviews() {
  ReusableCell::layoutSubviews();
  Rect b = bounds();
  if (textLabel_) textLabel_->setFrame(Rect(kTextInset, 0, std::max(0.0, b.width() - 2 * kTextInset), b.height()));
  if (selectedBackground_ && selectedBackground_->superview().get() == this) selectedBackground_->setFrame(b);
  if (defaultSelectedBackground_) defaultSelectedBackground_->setFrame(b);
  if (separator_) {
    // In a cell of 320 by 44 the line starts at x 15, y 43.5 and runs 305 points to the right
    // edge.
    separator_->setFrame(Rect(kTextInset, b.height() - 0.5, std::max(0.0, b.width() - kTextInset), 0.5));
    // Views added after the separator would otherwise cover it.
    bringSubviewToFront(separator_);
  }
}

void TableViewCell::setSeparatorShown(bool shown) {
  if (shown == separatorShown_) return;
  separatorShown_ = shown;
  if (shown && !separator_) {
    Rect b = bounds();
    separator_ = std::make_shared<View>(Rect(kTextInset, b.height() - 0.5, std::max(0.0, b.width() - kTextInset), 0.5));
    separator_->setBackgroundColor(kSeparator);
    separator_->setUserInteractionEnabled(false);
    addSubview(separator_);
  }
  // Once made, the separator is kept and only hidden, so a reused cell can show it again cheaply.
  if (separator_) separator_->setHidden(!shown);
}

void TableViewCell::updateAccessibilityName() {
  std::string current = accessibilityLabel();
  // A label equal to autoName_ was set by an earlier call and may be replaced. If that call set
  // "Inbox" and the app has since set "Unread mail", the app's label stays.
  if (!current.empty() && current != autoName_) return;  // the app named the cell
  std::string name;
  if (textLabel_ && !textLabel_->text().empty()) {
    name = textLabel_->text();
  } else {
    // A std::function because the lambda calls itself. Labels are joined in subview order, parents
    // before children: "Milk" and "2 l" become "Milk 2 l".
    std::function<void(const std::shared_ptr<View>&)> collect = [&](const std::shared_ptr<View>& v) {
      if (auto l = std::dynamic_pointer_cast<Label>(v); l && !l->isHidden() && !l->text().empty()) {
        name += (name.empty() ? "" : " ") + l->text();
      }
      for (auto& s : v->subviews()) collect(s);
    };
    collect(contentView());
  }
  // Remembered so that the next call can tell this name from one the app sets.
  autoName_ = name;
  setAccessibilityLabel(name);
}

void TableViewCell::touchesEnded() {
  if (auto table = std::dynamic_pointer_cast<TableView>(superview())) {
    // The table declines a cell that shows no row, such as a header; that cell, like one outside a
    // table, gets the ordinary touch handling.
    if (table->cellTapped(*this)) return;
  }
  ReusableCell::touchesEnded();
}

}  // namespace ui
