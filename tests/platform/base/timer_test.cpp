#include "platform/base/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The timers run on the application's event loop.
class CoreApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

// Runs the event loop until `done` or five seconds have passed.
template <typename Condition>
bool runUntil(Condition done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

class BaseTimer : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(base::Timer::scheduledCount(), 0); }
};

TEST_F(BaseTimer, RepeatsUntilInvalidatedFromItsOwnAction) {
  auto ticks = std::make_shared<int>(0);
  std::weak_ptr<int> watch = ticks;
  std::weak_ptr<base::Timer> timer;
  int seenAfterInvalidate = 0;
  {
    // Only the run loop holds the timer; the action holds `ticks`, and still
    // uses it after invalidating its own timer.
    auto scheduled = base::Timer::scheduledRepeating(0.01, [ticks, &timer, &seenAfterInvalidate] {
      if (++*ticks == 3) {
        timer.lock()->invalidate();
        seenAfterInvalidate = *ticks;
      }
    });
    timer = scheduled;
    EXPECT_TRUE(scheduled->isValid());
    EXPECT_EQ(scheduled->interval(), 0.01);
    EXPECT_EQ(base::Timer::scheduledCount(), 1);
  }
  ticks.reset();
  ASSERT_FALSE(timer.expired());
  ASSERT_TRUE(runUntil([&] { return timer.expired(); }));
  // Invalidating let go of the timer and of what its action captured, and no tick came after.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(seenAfterInvalidate, 3);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST_F(BaseTimer, InvalidateStopsTicksAndFireCallsTheActionOnlyWhileValid) {
  int ticks = 0;
  auto timer = base::Timer::scheduledRepeating(0.005, [&ticks] { ++ticks; });
  timer->fire();
  EXPECT_EQ(ticks, 1);
  ASSERT_TRUE(runUntil([&] { return ticks >= 3; }));
  timer->invalidate();
  EXPECT_FALSE(timer->isValid());
  EXPECT_EQ(base::Timer::scheduledCount(), 0);
  const int stoppedAt = ticks;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  timer->fire();
  timer->invalidate();
  EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
