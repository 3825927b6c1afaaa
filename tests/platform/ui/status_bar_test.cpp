// The status bar's clock shows the current time and moves on with each minute.
#include <gtest/gtest.h>

#include <QTime>
#include <QTimer>
#include <QWidget>

#include "platform/ui/label.h"
#include "support/ui_test.h"

namespace {

// Finds the clock by the text it should show, checks that its timer is due by the next minute,
// then brings the timer forward and waits for the label to be rewritten and the timer to be
// running again.
class StatusBarTest : public testsupport::UiTest {};

std::string currentTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm")).toStdString(); }

// At 10:15:42.500 the remainder is 42500, which leaves 17500; exactly on the minute it gives
// 60000, never 0.
int millisecondsToTheNextMinute() { return 60000 - QTime::currentTime().msecsSinceStartOfDay() % 60000; }

TEST_F(StatusBarTest, TheClockShowsTheCurrentTimeAndIsSetAgainOnTheMinute) {
  auto w = window();
  std::string now = currentTime();
  auto clock = std::dynamic_pointer_cast<ui::Label>(testsupport::findView(w, now));
  // The minute may have turned between reading the time and searching, so one more search with a
  // fresh time follows.
  if (!clock) clock = std::dynamic_pointer_cast<ui::Label>(testsupport::findView(w, now = currentTime()));
  ASSERT_TRUE(clock) << "no label shows " << now;

  auto* tick = w->qwidget()->findChild<QTimer*>(QStringLiteral("statusBarClock"));
  ASSERT_TRUE(tick);
  ASSERT_TRUE(tick->isActive());
  EXPECT_LE(tick->remainingTime(), millisecondsToTheNextMinute() + 100) << "it goes off when the minute turns";

  // The minute turns (the timer is brought forward).
  clock->setText("--:--");
  tick->start(1);
  ASSERT_TRUE(waitUntil([&] { return clock->text() != "--:--"; }, 2000));
  // The minute can also turn between the label's update and this line, so the earlier time counts
  // too.
  EXPECT_TRUE(clock->text() == currentTime() || clock->text() == now) << clock->text();
  ASSERT_TRUE(tick->isActive()) << "and waits for the next one";
  EXPECT_GT(tick->remainingTime(), 0);
  EXPECT_LE(tick->remainingTime(), millisecondsToTheNextMinute() + 100);
}

}  // namespace
