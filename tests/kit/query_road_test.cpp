// One query on a small screen built with the kit, over real HTTP: checks,
// overlay, request, and the answer handler's order.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "kit/code_image_renewal.h"
#include "kit/detail_push.h"
#include "kit/query_screen.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "support/ui_test.h"

namespace {

class TrialQueryScreen : public QueryScreen {
 public:
  // The key names the stored list of recent numbers; the tests read the same list back through
  // RecentQueryList("pscx").
  TrialQueryScreen() : QueryScreen("pscx") {}
  std::shared_ptr<ui::TextField> ydhText, yzmText;
  std::shared_ptr<ui::ImageView> yzmImg;
  std::shared_ptr<ui::Button> searchButton;
  CreateCode yzm;
  std::string host;
  // A log of what happened, in order. Loading the screen already adds a "renew", so tests that
  // compare the log clear it just before submit.
  std::vector<std::string> steps;

  void viewDidLoad() override {
    QueryScreen::viewDidLoad();
    ydhText = std::make_shared<ui::TextField>(ui::Rect(20, 20, 335, 30));
    yzmText = std::make_shared<ui::TextField>(ui::Rect(20, 60, 120, 30));
    yzmImg = std::make_shared<ui::ImageView>(ui::Rect(150, 60, 100, 40));
    yzmImg->setImage(ui::Image::blank({100, 40}));
    searchButton = std::make_shared<ui::Button>(ui::Rect(20, 110, 335, 44));
    for (ui::ViewPtr v : std::initializer_list<ui::ViewPtr>{ydhText, yzmText, yzmImg, searchButton})
      view()->addSubview(v);
    renewVerificationCode();
    setUpValidationAlert();
    layOutRecentQueryHeader(searchButton, ydhText);
  }
  void renewVerificationCode() override {
    steps.push_back("renew");
    renewCodeImage(yzm, yzmImg);
  }

  // Both checks come before the overlay and the request, so a failed check leaves nothing to take
  // down. The number is read once, and that same value is sent and later recorded.
  void submit() {
    resignInOrder({ydhText, yzmText});
    std::string number = readField(ydhText), code = readField(yzmText);
    if (!requireText(number, "请输入运单号") || !requireLocalCode(code, yzm)) return;
    auto overlay = showOverlay("加载中...");
    // The handler holds the screen through this shared pointer, so the screen stays alive until
    // the answer arrives, even if it has left the display.
    auto self = ui::shared(this);
    HttpClient::shared()
        .request(HttpMethod::GET, host + "/q/" + base::text::percentEncodePathSegment(number))
        ->onJson([self, overlay, number](HttpResult<JsonValue> result) {
          // Must be logged before takeAnswer, which hides the overlay.
          self->steps.push_back(overlay->isShown() ? "answer, overlay up" : "answer, overlay gone");
          // On failure takeAnswer has already renewed the code, so returning here avoids a second
          // renewal and keeps the number out of the recent list.
          if (!self->takeAnswer(overlay, result)) return;
          self->steps.push_back(ProgressOverlay::visibleOverlays().empty() ? "overlay hidden" : "overlay still up");
          self->rememberNumber(number);
          if (DetailPush::push(*self, std::make_shared<ui::ViewController>())) self->steps.push_back("pushed");
          self->renewVerificationCode();
        });
  }
};

class QueryRoadTest : public testsupport::UiTest {
 protected:
  // The port is bound before the thread starts, so its number is known when host is set.
  // listen_after_bind blocks until the server stops and therefore needs a thread of its own.
  void SetUp() override {
    UiTest::SetUp();
    server_.Get(R"(/q/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      // Stores the target as it came over the wire, still percent-encoded, so the tests can check
      // the escaping itself.
      asked_.push_back(req.target);
      res.set_content("[]", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    screen = std::make_shared<TrialQueryScreen>();
    screen->host = "http://127.0.0.1:" + std::to_string(port_);
    nav = std::make_shared<ui::NavigationController>(screen);
    show(nav);
  }
  // stop() makes the listening call return, and only then can join() finish. A std::thread
  // destroyed while still joinable would end the whole program.
  void TearDown() override {
    HttpClient::shared().resetSessionForTesting();
    server_.stop();
    thread_.join();
    UiTest::TearDown();
  }
  void typeRightCode() { screen->yzmText->setText(screen->yzm.changeString()); }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::vector<std::string> asked_;
  std::shared_ptr<TrialQueryScreen> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

// The typed text is trimmed to "G/12 34". In the path its slash becomes %2F, so it stays one
// segment, and its space becomes %20; the recent list keeps the plain form.
TEST_F(QueryRoadTest, AUsableAnswerRecordsPushesAndRenewsInOrder) {
  screen->ydhText->setText("\u3000 G/12 34 \t");
  typeRightCode();
  screen->steps.clear();
  screen->submit();
  ASSERT_EQ(ProgressOverlay::visibleOverlays().size(), 1u);
  EXPECT_EQ(ProgressOverlay::visibleOverlays()[0]->text(), "加载中...");
  // The answer arrives later, so the test waits for the push instead of a fixed time.
  ASSERT_TRUE(waitUntil([&] { return nav->topViewController() != screen; }));
  EXPECT_EQ(screen->steps, (std::vector<std::string>{"answer, overlay up", "overlay hidden", "pushed", "renew"}));
  EXPECT_EQ(asked_, (std::vector<std::string>{"/q/G%2F12%2034"}));
  EXPECT_EQ(RecentQueryList("pscx").entries(), (base::DefaultsArray{std::string("G/12 34")}));
  EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");

  // Going back without animation lets the recent list be checked at once: its first row must show
  // the number just queried.
  nav->popViewController(false);
  processEvents();
  auto cell = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->text(), "G/12 34");
}

TEST_F(QueryRoadTest, ATransportFailureOnlyWritesTheConsoleAndRenewsTheCode) {
  // Nothing is expected to listen on port 1, so the connection fails and no HTTP answer ever
  // comes.
  screen->host = "http://127.0.0.1:1";
  screen->ydhText->setText("12345");
  typeRightCode();
  std::string code = screen->yzm.changeString();
  screen->steps.clear();
  screen->submit();
  // Works only because steps was cleared above; the "renew" from loading the screen would
  // otherwise end the wait at once.
  ASSERT_TRUE(waitUntil([&] { return !screen->steps.empty() && screen->steps.back() == "renew"; }));
  EXPECT_EQ(screen->steps, (std::vector<std::string>{"answer, overlay up", "renew"}));
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_EQ(consoleLines().size(), 1u);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
  EXPECT_EQ(nav->topViewController(), screen);
  // nullopt means that no list was stored at all, which differs from an empty list.
  EXPECT_EQ(RecentQueryList("pscx").entries(), std::nullopt);
  EXPECT_EQ(screen->ydhText->text(), "12345") << "the typed values stay";
}

TEST_F(QueryRoadTest, AFailedCheckSendsNothing) {
  screen->ydhText->setText("12345");
  // A code has digits only, so this text can never match by chance.
  screen->yzmText->setText("wrong");
  screen->submit();
  // Leaves time for a request sent by mistake to reach the server, so that the empty asked_ below
  // means something.
  processEvents(100);
  EXPECT_EQ(screen->alertView->message(), "请输入正确的验证码");
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  EXPECT_TRUE(asked_.empty());
}

}  // namespace
