// Scroll views: dragging (the delegate's calls in order, kinetic motion,
// paging, bounces), taps that stay taps, the wheel and content insets.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;

// Sends mouse and wheel events to a scroll view and checks where the offset lands and which
// delegate calls come on the way. Recorder stores the calls as strings and merges a run of scroll
// calls into one entry, so the tests do not depend on how many moves a drag is made of.
// makeScroll() shows a 375 by 400 view that reports to the fixture's recorder. slowDrag() rests
// before the release, while drag() lets go in motion. The offset grows as the mouse moves up or
// left.
struct Recorder : ui::ScrollViewDelegate {
  std::vector<std::string> events;
  void scrollViewDidScroll(ui::ScrollView&) override {
    // Only neighbouring scroll calls merge. Another event in between starts a new entry, which is
    // how a spring back after the release becomes visible.
    if (events.empty() || events.back() != "scroll") events.push_back("scroll");
  }
  void scrollViewWillBeginDragging(ui::ScrollView&) override { events.push_back("begin"); }
  void scrollViewDidEndDragging(ui::ScrollView&, bool decelerate) override {
    events.push_back(decelerate ? "end+decelerate" : "end");
  }
};

class ScrollViewTest : public UiTest {
 protected:
  std::shared_ptr<ui::ScrollView> makeScroll(ui::Size content) {
    auto v = std::make_shared<ui::ScrollView>(ui::Rect(0, 20, 375, 400));
    v->setContentSize(content);
    v->setDelegate(recorder);
    show(v);
    return v;
  }
  // A drag that rests before letting go, so that nothing coasts.
  void slowDrag(const ui::ViewPtr& view, QPoint from, QPoint to) {
    QWidget* w = view->qwidget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 6; ++i) {
      // The sixth step lands exactly on the end point, since the whole distance is multiplied by 6
      // and divided by 6.
      QPoint p = from + (to - from) * i / 6;
      // A move names no button as its cause but lists the left one as held, which is how Qt
      // reports a drag.
      QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    }
    QTest::qWait(150);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
    processEvents();
  }
  // One recorder serves every view a test makes, so its list carries on until the test clears it.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(ScrollViewTest, DragCallsTheDelegateInOrderAndFollowsTheMouse) {
  auto v = makeScroll({375, 3000});
  slowDrag(v, {100, 300}, {100, 100});
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin", "scroll", "end"}));
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 200);
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 0);
  EXPECT_FALSE(v->isDragging());
}

TEST_F(ScrollViewTest, FastDragCoastsAfterTheRelease) {
  auto v = makeScroll({375, 5000});
  drag(v, {100, 300}, {100, 100});
  // Guards the three indexed reads. The whole list is not compared because coasting may add
  // further scroll entries.
  ASSERT_GE(recorder->events.size(), 3u);
  EXPECT_EQ(recorder->events[0], "begin");
  EXPECT_EQ(recorder->events[1], "scroll");
  EXPECT_EQ(recorder->events[2], "end+decelerate");
  // Animations are off, so the coasting ends at once, further on.
  EXPECT_GT(v->contentOffset().y, 200);
  EXPECT_LE(v->contentOffset().y, v->maximumContentOffset().y);
}

TEST_F(ScrollViewTest, PagingSnapsToTheNearestPageOrTheFlickedOne) {
  struct Case {
    // Positive values drag to the left, towards the next page.
    int dragBy;
    bool slow;
    double page;
  };
  // A page is 375 wide, so a slow drag turns it beyond 187.5: 100 falls back to page 0 and 250
  // goes on to page 1. A flick of only 60 is enough to turn the page, and one of -80 on the first
  // page has nowhere to go.
  for (Case c : {Case{100, true, 0}, Case{250, true, 1}, Case{60, false, 1}, Case{-80, false, 0}}) {
    SCOPED_TRACE(c.dragBy);
    auto v = makeScroll({375 * 3, 400});
    v->setPagingEnabled(true);
    QPoint from(200, 200), to(200 - c.dragBy, 200);
    if (c.slow) {
      slowDrag(v, from, to);
    } else {
      drag(v, {200, 200}, {200.0 - c.dragBy, 200}, 3);
    }
    EXPECT_DOUBLE_EQ(v->contentOffset().x, c.page * 375);
    // The loop shows a new view each time, so the old one leaves the window first.
    v->removeFromSuperview();
  }
}

TEST_F(ScrollViewTest, WithoutBouncesTheContentStopsAtItsEnds) {
  auto v = makeScroll({375, 3000});
  v->setBounces(false);
  // Pulls the content down by 200 while it is already at its top; without bounces the offset stays
  // at 0 instead of going negative.
  slowDrag(v, {100, 100}, {100, 300});
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 0);

  v->setBounces(true);
  // Drops the entries of the first drag, so that the comparison below covers only the second.
  recorder->events.clear();
  slowDrag(v, {100, 100}, {100, 300});
  // Pulled past the top, it springs back when let go.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin", "scroll", "end+decelerate", "scroll"}));
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 0);
}

TEST_F(ScrollViewTest, ATapStaysATapAndADragDoesNotClick) {
  auto v = makeScroll({375, 3000});
  auto button = std::make_shared<ui::Button>(ui::Rect(50, 150, 200, 60));
  button->setTitle("按钮");
  int clicks = 0;
  button->addAction(ui::ControlEvent::TouchUpInside, [&](ui::Sender) { ++clicks; });
  v->addSubview(button);
  processEvents();

  tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(recorder->events.empty());

  // A drag that starts on the button scrolls and does not press it. The
  // mouse's global positions do not follow the button as it moves.
  QWidget* w = button->qwidget();
  // Taken once, before anything scrolls. Mapping through the button later would include its own
  // movement and falsify the distance dragged.
  QPoint origin = w->mapToGlobal(QPoint(0, 0));
  auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, origin + p, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  send(QEvent::MouseButtonPress, {100, 30}, Qt::LeftButton, Qt::LeftButton);
  // The mouse goes from y = 30 to y = -60, a distance of 90, and the offset has to end at just
  // that.
  for (int y = 30; y >= -60; y -= 15) send(QEvent::MouseMove, {100, y}, Qt::NoButton, Qt::LeftButton);
  QTest::qWait(150);
  send(QEvent::MouseButtonRelease, {100, -60}, Qt::LeftButton, Qt::NoButton);
  processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 90);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheContent) {
  auto v = makeScroll({375, 600});
  auto wheel = [&](int notches) {
    QPointF at(100, 100);
    // Qt counts 120 units for one notch, and negative values scroll towards the end.
    QWheelEvent e(at, v->qwidget()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v->qwidget(), &e);
  };
  wheel(-2);
  // Two notches give 80, so one notch moves the content by 40.
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 80);
  // Ten more notches would lead to 80 + 400 = 480, but the offset is held at the end.
  wheel(-10);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 200);  // the end: 600 - 400
  wheel(20);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 0);
  // The wheel is no drag, so neither begin nor end is reported, and the three turns merge into one
  // entry.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"scroll"}));
}

TEST_F(ScrollViewTest, ContentAtItsTopStaysThereWhenTheInsetChanges) {
  auto v = makeScroll({375, 3000});
  // The first value is the top inset. It moves the smallest offset to -64, and content that was at
  // its top follows.
  v->setContentInset({64, 0, 0, 0});
  EXPECT_DOUBLE_EQ(v->contentOffset().y, -64);
  EXPECT_DOUBLE_EQ(v->minimumContentOffset().y, -64);
  // Away from the top a new inset leaves the offset alone and only shifts the limits; the bottom
  // inset of 10 raises the largest offset to 2610.
  v->setContentOffset({0, 500});
  v->setContentInset({30, 0, 10, 0});
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 500);
  EXPECT_DOUBLE_EQ(v->maximumContentOffset().y, 3000 + 10 - 400);
}

TEST_F(ScrollViewTest, SubviewsMoveWithTheContentOffset) {
  auto v = makeScroll({375, 3000});
  auto child = std::make_shared<ui::View>(ui::Rect(10, 500, 50, 50));
  v->addSubview(child);
  v->setContentOffset({0, 450});
  // The widget sits at 500 - 450 = 50 on the screen, while the frame stays in content coordinates
  // and does not change with scrolling.
  EXPECT_EQ(child->qwidget()->geometry(), QRect(10, 50, 50, 50));
  EXPECT_EQ(child->frame(), ui::Rect(10, 500, 50, 50));
}

}  // namespace
