#pragma once
// How both sides of the first-web-page benchmark tell that the page is
// drawn, in the same way: once its load has finished, a script waits for two
// animation frames (the second starts after the first frame with the page
// was handed to the screen) and raises a flag, which is polled.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace firstpage {

// Started when the page is asked to open.
inline QElapsedTimer clock;

// Prints the result line and ends the program.
inline void finish(const char* result) {
  std::printf("%s\n", result);
  std::fflush(stdout);
  QCoreApplication::quit();
}
inline void finishDrawn() {
  std::printf("first page %.1f ms\n", clock.nsecsElapsed() / 1e6);
  finish("");
}

inline constexpr const char* kRaiseFlagAfterFrames =
    "requestAnimationFrame(() => requestAnimationFrame(() => { window.benchDrawn = true; })); ''";
inline constexpr const char* kReadFlag = "window.benchDrawn === true ? 'yes' : 'no'";
inline constexpr int kPollMs = 5;
// Time given to the program, once its window shows, before the page opens.
inline constexpr int kSettleMs = 800;

}  // namespace firstpage
