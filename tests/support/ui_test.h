#pragma once
// The fixture of the screen tests: an offscreen application, a fresh data
// folder per test, animations off, and helpers that act as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/console.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace testsupport {

// Makes the one QApplication of the test process (offscreen), if none yet.
void ensureApplication();

class UiTest : public ::testing::Test {
 protected:
  // The application exists before any member of a derived fixture is made.
  UiTest() { ensureApplication(); }
  void SetUp() override;
  void TearDown() override;

  // The window of this test: 375 x 667 points, the key window.
  std::shared_ptr<ui::Window> window();
  // Makes a controller the window's root and shows it, laid out.
  void show(const ui::ViewControllerPtr& controller);
  // Shows a bare view in the window, under the status bar.
  void show(const ui::ViewPtr& view);

  // Runs the event loop until `condition` holds; false after `timeoutMs`.
  bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
  // Runs the event loop for a while (0: what is pending now).
  void processEvents(int ms = 0);

  // A real mouse click at the view's centre, or at a point in its bounds.
  void tap(const ui::ViewPtr& view);
  void tapAt(const ui::ViewPtr& view, ui::Point point);
  // A mouse drag from one point to another (in the view's coordinates).
  void drag(const ui::ViewPtr& view, ui::Point from, ui::Point to, int steps = 8);
  // Focuses the field and types the text as key presses, after clearing it.
  void type(const ui::TextFieldPtr& field, const std::string& text);

  // Saves the window as <build>/screenshots/<name>.png; returns the path.
  std::string screenshot(const std::string& name);

  // Console lines written since the test began.
  const std::vector<std::string>& consoleLines() const { return console_->lines(); }
  bool consoleContains(const std::string& line) const { return console_->contains(line); }

  // This test's own temporary folder (the XDG folders are inside).
  const std::string& tempDir() const { return tempDir_; }

 private:
  std::shared_ptr<ui::Window> window_;
  std::unique_ptr<base::ConsoleCapture> console_;
  std::string tempDir_;
};

// Checks that `alert` is the one alert showing, with `message` and the two
// buttons "取消" and "确定" of a validation alert.
void expectValidationAlert(const std::shared_ptr<ui::AlertView>& alert, const std::string& message);

// The views below `root` (itself included) whose text, title, placeholder or
// accessible name is `text`.
std::vector<ui::ViewPtr> findViews(const ui::ViewPtr& root, const std::string& text);
ui::ViewPtr findView(const ui::ViewPtr& root, const std::string& text);
// The visible text of a view (a label's text, a button's title, ...).
std::string visibleText(const ui::ViewPtr& view);

}  // namespace testsupport
