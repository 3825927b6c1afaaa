/*
 * Drives real widgets in an offscreen Qt application that the tests of a program share, while each
 * test gets its own window, temporary folder, console capture and freshly reset settings. SetUp
 * prepares these and TearDown takes them apart in a fixed order; the application itself ends once,
 * after the last test. The input helpers send Qt events to the widgets and then run the event loop
 * and a layout pass, so a test can check the result straight after the call. Answers that arrive
 * later need waitUntil.
 */
#include "support/ui_test.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <utility>

#include "platform/base/settings.h"
#include "platform/base/user_defaults.h"
#include "platform/ui/alert_view.h"
#include "platform/ui/application_end.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/web_engine_loader.h"

namespace testsupport {

namespace {
// Set only when ensureApplication made the application itself, and emptied when ApplicationEnd
// hands it over for destruction.
QApplication* gApp = nullptr;

// Rounds to the nearest pixel, halves away from zero: 187.5 becomes 188.
QPoint toWidget(const ui::ViewPtr& view, ui::Point p) {
  return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}
}  // namespace

namespace {
// The application lives through every test of the program and ends after the
// last, before the process exits, the way the program's own ends: through the
// same end, with the network session first and the application object last
// (which shuts the web engine down when a test opened a web page: its threads
// otherwise go on drawing and freeing while the process exits). Each test's
// window has gone in its own tear-down.
class ApplicationEnd : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!gApp) return;
    // The exchange clears gApp before the application is destroyed, so nothing can reach a dying
    // object through it.
    ui::endApplication(std::unique_ptr<QApplication>(std::exchange(gApp, nullptr)), nullptr);
  }
};
// Initialised before main, so the environment is registered by the time the tests run. GoogleTest
// owns the object and deletes it.
const auto* const kApplicationEnd = ::testing::AddGlobalTestEnvironment(new ApplicationEnd);
}  // namespace

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  // Qt picks its platform plugin while the QApplication is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to argc and the argv pointer for its whole life, so they must
  // be static and not locals.
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  ui::WebEngineLoader::prepareApplication();
  gApp = new QApplication(argc, argv);
}

void UiTest::SetUp() {
  ensureApplication();
  static int counter = 0;
  // The process id separates programs running at once, the counter the tests within one: process
  // 4711 gets velmo-test-4711-1, then velmo-test-4711-2. A folder left by an earlier process with
  // the same id is removed first.
  tempDir_ = (std::filesystem::temp_directory_path() /
              ("velmo-test-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++counter)))
                 .string();
  std::filesystem::remove_all(tempDir_);
  std::filesystem::create_directories(tempDir_);
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tempDir_ + "/data"));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(tempDir_ + "/config"));
  base::Settings::resetToDefaults();
  base::UserDefaults::reset();
  ui::View::setAnimationsEnabled(false);
  // Started last, so output from the resets above is not counted among the test's console lines.
  console_ = std::make_unique<base::ConsoleCapture>();
}

// Alerts and the window go first, and the events this leaves behind are run while the console
// capture and the folder still exist. The folder is removed last, after the defaults have been
// reset.
void UiTest::TearDown() {
  for (auto& a : ui::AlertView::visibleAlerts()) a->dismiss();
  if (window_) {
    window_->setRootViewController(nullptr);
    window_->qwidget()->hide();
  }
  window_.reset();
  processEvents();
  console_.reset();
  base::UserDefaults::reset();
  std::filesystem::remove_all(tempDir_);
}

std::shared_ptr<ui::Window> UiTest::window() {
  if (!window_) {
    window_ = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window_->makeKeyAndVisible();
  }
  return window_;
}

void UiTest::show(const ui::ViewControllerPtr& controller) {
  auto w = window();
  w->setRootViewController(controller);
  controller->viewWillAppear(false);
  controller->viewDidAppear(false);
  ui::View::runLayoutPass();
  processEvents();
}

void UiTest::show(const ui::ViewPtr& view) {
  auto w = window();
  w->addSubview(view);
  ui::View::runLayoutPass();
  processEvents();
}

// The condition is tested before the clock, so one that already holds returns at once without
// running events, and one met in the last round still counts. The layout pass runs only on
// success.
bool UiTest::waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  ui::View::runLayoutPass();
  return true;
}

void UiTest::processEvents(int ms) {
  if (ms > 0) QTest::qWait(ms);
  QCoreApplication::processEvents();
  // The first round of events may change views; the layout pass settles them, and the second round
  // delivers what that pass posted.
  ui::View::runLayoutPass();
  QCoreApplication::processEvents();
}

void UiTest::tap(const ui::ViewPtr& view) {
  ui::Rect b = view->bounds();
  tapAt(view, {b.width() / 2, b.height() / 2});
}

void UiTest::tapAt(const ui::ViewPtr& view, ui::Point point) {
  ui::View::runLayoutPass();
  QWidget* w = view->qwidget();
  // A failed ASSERT leaves only this helper; the calling test goes on without the click.
  ASSERT_TRUE(w->isVisible()) << "tapped a view that is not on screen";
  // The click goes to whatever widget is under the point, as a finger's would.
  QPoint global = w->mapTo(w->window(), toWidget(view, point));
  // A view covered by another does not get the click. Where no child lies under the point, the
  // window itself takes it.
  QWidget* target = w->window()->childAt(global);
  if (!target) target = w->window();
  QPoint local = target->mapFrom(w->window(), global);
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
  processEvents();
}

void UiTest::drag(const ui::ViewPtr& view, ui::Point from, ui::Point to, int steps) {
  QWidget* w = view->qwidget();
  QPoint a = toWidget(view, from), b = toWidget(view, to);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, a);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing makes the last step land exactly on the end point: from 0 to 80
    // in 8 steps gives 10, 20, up to 80.
    QPoint p = a + (b - a) * i / steps;
    // Names the left button as held, which marks the move as part of a drag. Unlike a tap, these
    // events go straight to the view's own widget.
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::qWait(10);
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, b);
  processEvents();
}

void UiTest::type(const ui::TextFieldPtr& field, const std::string& text) {
  field->setText("");
  field->becomeFirstResponder();
  // Printable ASCII arrives as key presses; anything else (Chinese, a
  // combining mark, an emoji) is committed as an input method commits it,
  // since there is no key for it.
  const QString all = QString::fromStdString(text);
  QString keys, composed;
  auto flush = [&] {
    if (!keys.isEmpty()) QTest::keyClicks(field->qwidget(), keys);
    if (!composed.isEmpty()) {
      QInputMethodEvent commit;
      commit.setCommitString(composed);
      QCoreApplication::sendEvent(field->qwidget(), &commit);
    }
    keys.clear();
    composed.clear();
  };
  // Runs of one kind are gathered and flushed when the kind changes, which keeps the order: "袋A1"
  // commits "袋" and then presses A and 1. Both halves of an emoji's surrogate pair fall outside
  // ASCII, so they stay in one commit.
  for (const QChar c : all) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      if (!composed.isEmpty()) flush();
      keys += c;
    } else {
      if (!keys.isEmpty()) flush();
      composed += c;
    }
  }
  flush();
  processEvents();
}

std::string UiTest::screenshot(const std::string& name) {
  ui::View::runLayoutPass();
  processEvents();
  QDir().mkpath(QStringLiteral(VELMO_SCREENSHOT_DIR));
  std::string path = std::string(VELMO_SCREENSHOT_DIR) + "/" + name + ".png";
  window()->qwidget()->grab().save(QString::fromStdString(path));
  return path;
}

void expectValidationAlert(const std::shared_ptr<ui::AlertView>& alert, const std::string& message) {
  ASSERT_TRUE(alert);
  const auto showing = ui::AlertView::visibleAlerts();
  ASSERT_EQ(showing.size(), 1u);
  EXPECT_EQ(showing.front(), alert);
  EXPECT_EQ(alert->message(), message);
  ASSERT_EQ(alert->numberOfButtons(), 2);
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "取消");
  EXPECT_EQ(alert->buttonTitleAtIndex(1), "确定");
}

// Other kinds of view give an empty string, which findViews never takes as a match.
std::string visibleText(const ui::ViewPtr& view) {
  if (auto l = std::dynamic_pointer_cast<ui::Label>(view)) return l->text();
  if (auto b = std::dynamic_pointer_cast<ui::Button>(view)) return b->currentTitle();
  if (auto f = std::dynamic_pointer_cast<ui::TextField>(view)) return f->text();
  return {};
}

std::vector<ui::ViewPtr> findViews(const ui::ViewPtr& root, const std::string& text) {
  std::vector<ui::ViewPtr> out;
  // Walks depth first with a parent before its children, so findView returns the first match in
  // that order. Hidden views are not left out.
  std::function<void(const ui::ViewPtr&)> walk = [&](const ui::ViewPtr& v) {
    bool match = visibleText(v) == text || v->accessibilityLabel() == text;
    if (auto f = std::dynamic_pointer_cast<ui::TextField>(v)) match = match || f->placeholder() == text;
    if (match && !text.empty()) out.push_back(v);
    for (auto& s : v->subviews()) walk(s);
  };
  if (root) walk(root);
  return out;
}

ui::ViewPtr findView(const ui::ViewPtr& root, const std::string& text) {
  auto all = findViews(root, text);
  return all.empty() ? nullptr : all.front();
}

}  // namespace testsupport
