// A button that stands for a tick box: accessibility knows it as a check box
// that is checked exactly while the button is selected; the app alone decides
// when that changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include "platform/ui/button.h"
#include "platform/ui/storyboard.h"
#include "support/ui_test.h"

namespace {

// The fixture counts in taps how often a box's action ran. Comparing that count with the selected
// state tells one toggle from two, which the state alone would hide.
class ButtonCheckBoxTest : public testsupport::UiTest {
 protected:
  QAccessibleInterface* accessible(const ui::ButtonPtr& button) {
    // Qt keeps one interface for each object, so a pointer fetched once goes on showing the live
    // state while the widget exists.
    return QAccessible::queryAccessibleInterface(button->qwidget());
  }
  // A box whose tap toggles its selected state, as an app's action does.
  ui::ButtonPtr tickBox() {
    auto box = std::make_shared<ui::Button>(ui::Rect(20, 100, 200, 30));
    box->setTitle("我已阅读并同意");
    box->setAccessibleAsCheckBox(true);
    // The action is kept by the box itself, so it captures a raw pointer; a shared one would make
    // the box own itself and never be freed.
    box->addAction(ui::ControlEvent::TouchUpInside, [this, raw = box.get()](ui::Sender) {
      ++taps;
      raw->setSelected(!raw->isSelected());
    });
    return box;
  }
  int taps = 0;
};

TEST_F(ButtonCheckBoxTest, IsACheckBoxCheckedWhileSelected) {
  auto box = tickBox();
  show(std::static_pointer_cast<ui::View>(box));
  QAccessibleInterface* a = accessible(box);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::CheckBox);
  EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "我已阅读并同意");
  EXPECT_TRUE(a->state().checkable);
  EXPECT_FALSE(a->state().checked);

  // One tap must run the action once, taking selected from false to true. If the widget also
  // checked itself, the accessible state would part from isSelected().
  tap(box);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(a->state().checked) << "the click itself does not toggle it a second time";
  tap(box);
  EXPECT_FALSE(box->isSelected());
  EXPECT_FALSE(a->state().checked);

  box->setSelected(true);
  EXPECT_TRUE(a->state().checked) << "a selection made in code is told too";
}

TEST_F(ButtonCheckBoxTest, ItsAccessibleToggleGoesThroughTheAppsAction) {
  auto box = tickBox();
  show(std::static_pointer_cast<ui::View>(box));
  QAccessibleActionInterface* actions = accessible(box)->actionInterface();
  ASSERT_TRUE(actions);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  // The action may run only after doAction() has returned, so the test waits for it.
  ASSERT_TRUE(waitUntil([&] { return taps == 1; }));
  // Gives a second, unwanted run time to show up. Without this pause the count could be read as 1
  // just before it became 2.
  processEvents(50);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(accessible(box)->state().checked);
}

TEST_F(ButtonCheckBoxTest, APlainButtonStaysAButtonWhenSelected) {
  // Never marked as a check box, so being selected must not make it checkable or checked.
  auto button = std::make_shared<ui::Button>(ui::Rect(20, 100, 200, 30));
  button->setTitle("查询");
  button->setSelected(true);
  EXPECT_EQ(accessible(button)->role(), QAccessible::Button);
  EXPECT_FALSE(accessible(button)->state().checkable);
  EXPECT_FALSE(accessible(button)->state().checked);
}

TEST_F(ButtonCheckBoxTest, AStoryboardNamesTheRole) {
  // The two buttons differ in accessibilityRole: only the first has the key, and the second shows
  // the role used when it is absent.
  auto board = ui::Storyboard::fromText("Boxes", R"({"scenes": [{"id": "a", "class": "ui::ViewController",
      "view": {"subviews": [
        {"type": "button", "frame": [10, 80, 200, 30], "title": "同意", "accessibilityRole": "checkBox"},
        {"type": "button", "frame": [10, 120, 200, 30], "title": "提交"}]}}]})");
  auto screen = board->instantiateViewController("a");
  const auto& views = screen->view()->subviews();
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(views.size(), 2u);
  // Gives null if the storyboard built another kind of view, which the next assertion catches.
  auto box = std::dynamic_pointer_cast<ui::Button>(views[0]);
  auto plain = std::dynamic_pointer_cast<ui::Button>(views[1]);
  ASSERT_TRUE(box && plain);
  EXPECT_EQ(accessible(box)->role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible(plain)->role(), QAccessible::Button);
}

}  // namespace
