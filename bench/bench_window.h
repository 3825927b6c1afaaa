#pragma once
// The one window the screen benchmarks draw in: an offscreen application,
// animations off, a phone-sized key window made on first use.
#include <memory>

#include "platform/ui/screen.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"
#include "support/ui_test.h"

namespace bench {

inline std::shared_ptr<ui::Window> benchWindow() {
  static std::shared_ptr<ui::Window> window = [] {
    testsupport::ensureApplication();
    ui::View::setAnimationsEnabled(false);
    auto w = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    w->makeKeyAndVisible();
    return w;
  }();
  return window;
}

}  // namespace bench
