#include "platform/base/timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace base {
namespace {

// The scheduled timers: the run loop's strong references.
std::vector<std::shared_ptr<Timer>>& scheduled() {
  static std::vector<std::shared_ptr<Timer>> timers;
  return timers;
}

// How many timer ticks are on the stack. A QTimer whose owner goes away
// during a tick is deleted later, not under its own timeout signal.
int tickDepth = 0;

// When the application object goes, the run loop goes with it: every
// scheduled timer is let go while Qt is still there to stop its QTimer.
bool cleanupRegistered = false;
void releaseScheduledTimers() {
  cleanupRegistered = false;
  Timer::invalidateAll();
}

int intervalMilliseconds(double seconds) {
  if (!(seconds * 1000.0 >= 1.0)) return 1;  // also NaN: never a busy 0 ms timer
  return static_cast<int>(std::min(std::round(seconds * 1000.0), 2147483647.0));
}

}  // namespace

struct Timer::Impl {
  QTimer* timer = nullptr;

  ~Impl() {
    if (!timer) return;
    timer->stop();
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    if (tickDepth > 0)
      timer->deleteLater();
    else
      delete timer;
  }
};

std::shared_ptr<Timer> Timer::scheduledRepeating(double seconds, std::function<void()> action) {
  std::shared_ptr<Timer> timer(new Timer());
  timer->interval_ = seconds;
  timer->action_ = std::move(action);
  timer->valid_ = true;
  timer->impl_ = std::make_unique<Impl>();
  timer->impl_->timer = new QTimer();
  timer->impl_->timer->setInterval(intervalMilliseconds(seconds));
  Timer* raw = timer.get();
  QObject::connect(timer->impl_->timer, &QTimer::timeout, [raw] {
    ++tickDepth;
    raw->fire();
    --tickDepth;
  });
  timer->impl_->timer->start();
  scheduled().push_back(timer);
  if (!cleanupRegistered && QCoreApplication::instance()) {
    qAddPostRoutine(releaseScheduledTimers);
    cleanupRegistered = true;
  }
  return timer;
}

Timer::~Timer() { valid_ = false; }

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  if (impl_ && impl_->timer) impl_->timer->stop();
  // Let go of the action's captures now; the action may be the caller, so it
  // is destroyed outside (see fire).
  std::function<void()> action = std::move(action_);
  action_ = nullptr;
  auto& timers = scheduled();
  const auto it = std::find_if(timers.begin(), timers.end(), [this](const auto& t) { return t.get() == this; });
  std::shared_ptr<Timer> self;
  if (it != timers.end()) {
    self = std::move(*it);
    timers.erase(it);
  }
  // `self` (possibly the last reference) and then `action` go here.
}

void Timer::fire() {
  if (!valid_ || !action_) return;
  // The action may invalidate this timer and so drop both the timer and the
  // action while it runs: hold them both until it returns.
  const auto keepTimer = weak_from_this().lock();
  const std::function<void()> action = action_;
  action();
}

void Timer::invalidateAll() {
  // Taken out first: what an invalidation lets go of may touch the list.
  auto timers = std::exchange(scheduled(), {});
  for (auto& timer : timers) timer->invalidate();
}

int Timer::scheduledCount() { return static_cast<int>(scheduled().size()); }

}  // namespace base
