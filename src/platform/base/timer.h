#pragma once
// A repeating timer on the main run loop. While scheduled, the run loop holds
// the timer (and so whatever its action captures); invalidate() lets go.
#include <functional>
#include <memory>

namespace base {

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  // Schedules a repeating timer that calls `action` every `seconds` on the
  // main thread, the first time `seconds` from now (at least 1 ms; needs the
  // application object). When the application object goes, every scheduled
  // timer is invalidated.
  static std::shared_ptr<Timer> scheduledRepeating(double seconds, std::function<void()> action);
  ~Timer();

  void invalidate();
  bool isValid() const { return valid_; }
  double interval() const { return interval_; }
  // Calls the action now, as a tick would (tests).
  void fire();

  // Invalidates every scheduled timer, letting go of what their actions
  // hold. The application's end calls it while the application object still
  // exists; when the application object goes, it is called in any case.
  static void invalidateAll();

  // Timers currently scheduled (tests: a timer that should have stopped).
  static int scheduledCount();

 private:
  Timer() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::function<void()> action_;
  double interval_ = 0;
  bool valid_ = false;
};

}  // namespace base
