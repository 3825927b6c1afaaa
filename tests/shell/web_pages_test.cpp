// The four information web pages, opened from the home grid, against the
// stand-in's page and price hosts; their back button; the web engine loaded
// only with the first page; the engine's sandbox when running as root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <fstream>
#include <sstream>

#include "platform/base/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/web_engine_loader.h"
#include "shell/information_web_pages.h"
#include "standin.h"
#include "support/ui_test.h"
#include "support/web_engine_under_sanitizers.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool libraryMapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(name) != std::string::npos) return true;
  return false;
}
bool webEngineMapped() { return libraryMapped("libQt6WebEngine") || libraryMapped("libvelmo_webengine"); }

struct PageCase {
  int tag;
  const char* scene;
  standin::Host host;
  const char* path;
  const char* title;  // the page's own <title>
  const char* screenshot;
};
const PageCase kPages[] = {
    {5, "hycp", standin::Host::Page, "/HYFH/Des.html", "货运产品", "web_page_freight_products"},
    {6, "qvrx", standin::Host::Page, "/HYFH/Des2.html", "Lumar 区域快运", "web_page_lumar_express"},
    {7, "jgxx", standin::Host::Price, "/yjcx/hybj2.jsp", "货运价格查询", "web_page_price_info"},
    {9, "tzgg", standin::Host::Page, "/HYFH/notice.html", "通知公告", "web_page_notice_info"},
};

// The first page waits for the engine to start as well.
constexpr int kPageLoadMs = 30000;

class WebPageTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The tests may run as root (in a container); the engine then runs
    // without its sandbox, which only the environment or a setting allows.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    server = standin::Server::start({});
    pointSettingsAt(server->pagePort(), server->pricePort());
    shell = std::dynamic_pointer_cast<ui::SideMenuNavigationController>(
        ui::Storyboard::named("Main")->instantiateInitialViewController());
    ASSERT_TRUE(shell);
    show(shell);
  }
  void TearDown() override {
    while (shell && shell->viewControllers().size() > 1) shell->popViewController(false);
    processEvents();
    server->stop();
    UiTest::TearDown();
  }

  static void pointSettingsAt(int pagePort, int pricePort) {
    auto& settings = base::Settings::shared();
    settings.set(base::Settings::kFreightServiceHost, "127.0.0.1");
    settings.set(base::Settings::kFreightServicePagePort, std::to_string(pagePort));
    settings.set(base::Settings::kPriceQueryHost, "127.0.0.1:" + std::to_string(pricePort));
  }

  // Taps the home grid's button and returns the page it pushed.
  std::shared_ptr<WebPageScreen> open(int tag) {
    auto button = shell->topViewController()->view()->viewWithTag(tag);
    if (!button) return nullptr;
    tap(button);
    return std::dynamic_pointer_cast<WebPageScreen>(shell->topViewController());
  }

  // Runs the event loop until the page's view shows `url` and has stopped loading.
  bool waitForPage(const WebPageScreen& page, const std::string& url) {
    return waitUntil([&] { return page.webView->url() == url && !page.webView->isLoading(); }, kPageLoadMs);
  }

  // The result of a script run in the page.
  std::string evaluate(const WebPageScreen& page, const std::string& script) {
    std::string result;
    bool done = false;
    page.webView->evaluateJavaScript(script, [&](const std::string& r) { result = r, done = true; });
    waitUntil([&] { return done; }, kPageLoadMs);
    return result;
  }

  // Waits until the page shown has been drawn: two animation frames after
  // the request, the first frame with it has been handed to the screen.
  void waitUntilDrawn(const WebPageScreen& page) {
    evaluate(page, "requestAnimationFrame(() => requestAnimationFrame(() => { window.testDrawn = true; })); ''");
    waitUntil([&] { return evaluate(page, "String(window.testDrawn === true)") == "true"; }, kPageLoadMs);
    processEvents(50);
  }

  ui::ViewPtr backButton() const { return shell->navigationBar()->leftView(); }

  std::string urlOf(standin::Host host, const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server->port(host)) + path;
  }

  std::unique_ptr<standin::Server> server;
  ui::SideMenuNavigationControllerPtr shell;
};

TEST_F(WebPageTest, EachGridButtonShowsItsPageFromItsHostAndPath) {
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.scene);
    auto page = open(c.tag);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->sceneIdentifier(), c.scene);
    std::string url = urlOf(c.host, c.path);
    EXPECT_EQ(page->pageAddress(), url);
    ASSERT_TRUE(waitForPage(*page, url)) << "shows " << page->webView->url();
    EXPECT_EQ(evaluate(*page, "document.title"), c.title);
    bool asked = false;
    for (const auto& r : server->requests()) asked = asked || (r.host == c.host && r.path == c.path && r.method == "GET");
    EXPECT_TRUE(asked);
    // The page fills the screen below the bars.
    EXPECT_EQ(page->webView->frame(), page->view()->bounds());
    EXPECT_EQ(page->webView->contentInset().top, 64);
    EXPECT_TRUE(page->webView->scalesPageToFit());
    waitUntilDrawn(*page);
    screenshot(c.screenshot);
    tap(backButton());
    ASSERT_EQ(shell->viewControllers().size(), 1u) << "a fresh page's back button leaves it at once";
  }
}

TEST_F(WebPageTest, TheBackButtonIsTheImageAloneOnTheLeft) {
  auto page = open(9);
  ASSERT_TRUE(page);
  EXPECT_FALSE(shell->navigationBar()->backButton()) << "no system back button";
  auto item = page->navigationItem().leftBarButtonItem();
  ASSERT_TRUE(item);
  auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
  ASSERT_TRUE(button);
  EXPECT_EQ(backButton(), button);
  EXPECT_EQ(button->frame().size, (ui::Size{25, 25}));
  EXPECT_LT(button->frame().minX(), 20);
  EXPECT_EQ(button->currentTitle(), "");
  ASSERT_TRUE(button->currentImage());
  EXPECT_EQ(button->currentImage()->name(), "ic_title_back");
  EXPECT_EQ(button->accessibilityLabel(), "返回");
}

TEST_F(WebPageTest, BackReturnsThroughThePagesHistoryBeforeLeaving) {
  // A tap in the page gives it the focus, and accessibility then looks at
  // the engine's objects, which are built without type information: the
  // undefined-behaviour sanitizer's type check cannot follow them.
  if (kSanitized) GTEST_SKIP() << "not under the sanitizers";
  auto page = open(9);
  ASSERT_TRUE(page);
  std::string notice = urlOf(standin::Host::Page, "/HYFH/notice.html");
  ASSERT_TRUE(waitForPage(*page, notice));
  EXPECT_FALSE(page->webView->canGoBack());
  // The user taps the first notice's link.
  std::istringstream where(evaluate(
      *page, "(() => { const r = document.querySelector('a[href=\"notice1.html\"]').getBoundingClientRect();"
             " return (r.left + r.width / 2) + ' ' + (r.top + r.height / 2); })()"));
  ui::Point link;
  ASSERT_TRUE(where >> link.x >> link.y);
  link.y += page->webView->contentInset().top;
  tapAt(page->webView, link);
  ASSERT_TRUE(waitForPage(*page, urlOf(standin::Host::Page, "/HYFH/notice1.html")));
  EXPECT_TRUE(page->webView->canGoBack());
  waitUntilDrawn(*page);
  screenshot("web_page_notice_followed");

  tap(backButton());
  ASSERT_TRUE(waitForPage(*page, notice)) << page->webView->url() << " loading " << page->webView->isLoading();
  EXPECT_EQ(shell->topViewController(), page) << "back went back inside the page";
  EXPECT_EQ(evaluate(*page, "document.title"), "通知公告");

  tap(backButton());
  EXPECT_EQ(shell->viewControllers().size(), 1u);
}

TEST_F(WebPageTest, APageWiderThanTheScreenIsScaledToItsWidth) {
  server->override("/HYFH/Des2.html",
                   {200, {{"Content-Type", "text/html; charset=utf-8"}},
                    "<html><body style='margin:0'><div style='width:1000px;height:50px'>宽</div></body></html>"});
  auto narrow = open(5);
  ASSERT_TRUE(narrow);
  ASSERT_TRUE(waitForPage(*narrow, urlOf(standin::Host::Page, "/HYFH/Des.html")));
  EXPECT_EQ(evaluate(*narrow, "String(window.innerWidth)"), "375") << "a page that fits keeps its size";
  tap(backButton());

  auto wide = open(6);
  ASSERT_TRUE(wide);
  ASSERT_TRUE(waitForPage(*wide, urlOf(standin::Host::Page, "/HYFH/Des2.html")));
  // Zoomed out, the page's own width spans the view.
  EXPECT_TRUE(waitUntil([&] { return evaluate(*wide, "String(window.innerWidth)") == "1000"; }, kPageLoadMs))
      << evaluate(*wide, "String(window.innerWidth)");
  EXPECT_EQ(evaluate(*wide, "String(document.documentElement.scrollWidth <= window.innerWidth)"), "true");
}

TEST_F(WebPageTest, AnUnreachableHostLeavesThePageEmptyAndBackLeaves) {
  // Ports where nothing listens: the stand-in's, once it has stopped.
  int pagePort = server->pagePort(), pricePort = server->pricePort();
  server->stop();
  pointSettingsAt(pagePort, pricePort);
  auto page = open(9);
  ASSERT_TRUE(page);
  bool finished = false, succeeded = true;
  page->webView->setLoadFinishedHandler([&](bool ok) { finished = true, succeeded = ok; });
  ASSERT_TRUE(waitUntil([&] { return finished; }, kPageLoadMs));
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(evaluate(*page, "document.body ? document.body.innerText : ''"), "") << "no error page of the engine's own";
  for (const auto& line : consoleLines())
    EXPECT_EQ(line.rfind("web pages: the app runs as root, so", 0), 0u) << "no message of the app's own: " << line;
  screenshot("web_page_unreachable");
  tap(backButton());
  EXPECT_EQ(shell->viewControllers().size(), 1u);
}

TEST_F(WebPageTest, TheWebEngineIsLoadedOnlyWithTheFirstPage) {
  if (ui::WebEngineLoader::isLoaded()) GTEST_SKIP() << "an earlier test in this process opened a web page";
  EXPECT_FALSE(webEngineMapped()) << "the program links no web engine";
  // The home screen and a screen without a web page leave it unloaded.
  tap(shell->topViewController()->view()->viewWithTag(3));
  EXPECT_FALSE(webEngineMapped());
  while (shell->viewControllers().size() > 1) shell->popViewController(false);
  processEvents();
  EXPECT_FALSE(webEngineMapped());
  auto page = open(5);
  ASSERT_TRUE(page);
  EXPECT_TRUE(webEngineMapped());
  EXPECT_TRUE(ui::WebEngineLoader::isLoaded());
  EXPECT_TRUE(waitForPage(*page, urlOf(standin::Host::Page, "/HYFH/Des.html")));
}

TEST_F(WebPageTest, AsRootWithoutLeaveNoPageShowsAndTheConsoleSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "only as root";
  if (ui::WebEngineLoader::isLoaded()) GTEST_SKIP() << "an earlier test in this process opened a web page";
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  auto page = open(9);
  ASSERT_TRUE(page);
  ASSERT_EQ(consoleLines().size(), 1u);
  EXPECT_NE(consoleLines()[0].find("root"), std::string::npos);
  EXPECT_NE(consoleLines()[0].find("QTWEBENGINE_DISABLE_SANDBOX=1"), std::string::npos);
  EXPECT_EQ(page->webView->url(), "");
  EXPECT_FALSE(webEngineMapped());
  tap(backButton());
  EXPECT_EQ(shell->viewControllers().size(), 1u);
}

TEST(WebEngineSandbox, RootRunsWithoutItOnlyWhenAllowedAndAUserKeepsIt) {
  struct Case {
    bool root;
    const char* variable;
    const char* flags;
    bool setting;
    bool mayRun;
    bool withoutSandbox;
  };
  const Case cases[] = {
      {false, "", "", true, true, false},
      {false, "", "", false, true, false},  // the setting does not take a user's sandbox away
      {true, "", "", true, false, false},
      {true, "0", "", true, false, false},
      {true, "1", "", true, true, true},
      {true, "", "--disable-gpu --no-sandbox", true, true, true},
      {true, "", "--no-sandboxing", true, false, false},
      {true, "", "", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.root ? "root" : "user") + " '" + c.variable + "' '" + c.flags + "' " +
                 (c.setting ? "on" : "off"));
    auto d = ui::WebEngineLoader::decideSandbox(c.root, c.variable, c.flags, c.setting);
    EXPECT_EQ(d.mayRun, c.mayRun);
    EXPECT_EQ(d.withoutSandbox, c.withoutSandbox);
    EXPECT_EQ(d.consoleLine.empty(), !c.root);
  }
}

}  // namespace
