#pragma once
// The one window the screen benchmarks draw in: an offscreen application,
// animations off, a phone-sized key window made on first use.
#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include "platform/ui/screen.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

namespace bench {

// The one QApplication of a benchmark program, offscreen; it lives until the
// program ends.
inline void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

inline std::shared_ptr<ui::Window> benchWindow() {
  static std::shared_ptr<ui::Window> window = [] {
    ensureApplication();
    ui::View::setAnimationsEnabled(false);
    auto w = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    w->makeKeyAndVisible();
    return w;
  }();
  return window;
}

}  // namespace bench
