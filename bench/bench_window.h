#pragma once
// The one window the screen benchmarks draw in: an offscreen application,
// animations off, a phone-sized key window made on first use.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include "platform/ui/navigation_controller.h"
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

// The window lives, like the application, until the program ends: it is
// never destroyed, since destroying widgets after Qt's own statics are gone
// (at exit) crashes.
inline std::shared_ptr<ui::Window> benchWindow() {
  static const auto* window = [] {
    ensureApplication();
    ui::View::setAnimationsEnabled(false);
    auto* w = new std::shared_ptr<ui::Window>(std::make_shared<ui::Window>(ui::Screen::main().bounds()));
    (*w)->makeKeyAndVisible();
    return w;
  }();
  return *window;
}

// A navigation stack in the bench window, with a plain screen at its root;
// it lives as long as the window.
inline std::shared_ptr<ui::NavigationController> benchNavigation() {
  static const auto* nav = [] {
    auto* n = new std::shared_ptr<ui::NavigationController>(
        std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()));
    benchWindow()->setRootViewController(*n);
    ui::View::runLayoutPass();
    QCoreApplication::processEvents();
    return n;
  }();
  return *nav;
}

// Pushes the screen and lays out and draws what it shows first.
inline void pushAndDraw(const std::shared_ptr<ui::NavigationController>& nav, const ui::ViewControllerPtr& screen) {
  nav->pushViewController(screen, false);
  ui::View::runLayoutPass();
  screen->view()->qwidget()->repaint();
  QCoreApplication::processEvents();
}

// Pops the top screen and lets the window settle.
inline void popAndSettle(const std::shared_ptr<ui::NavigationController>& nav) {
  nav->popViewController(false);
  ui::View::runLayoutPass();
  QCoreApplication::processEvents();
}

}  // namespace bench
