// The loading overlay and the network image loader.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <atomic>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/progress_overlay.h"
#include "platform/ui/remote_image_loader.h"
#include "support/ui_test.h"

namespace {

// Tests an overlay that covers a screen and takes its touches, and a loader that fetches pictures
// by URL into image views. The loader tests talk to an HTTP server on a thread of the test
// process, whose answers are quick, slow, counted or no picture at all. A download ends after
// setImage() has returned, so the tests pump events until the picture is there or for a fixed
// time. The fixture empties the cache before each test, and afterwards resets the client before it
// stops the server.
class OverlayTest : public testsupport::UiTest {};

TEST_F(OverlayTest, CoversTheViewAndTakesItsTouchesUntilHidden) {
  auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 667));
  auto button = std::make_shared<ui::Button>(ui::Rect(20, 300, 335, 44));
  button->setTitle("查询");
  int taps = 0;
  button->addAction(ui::ControlEvent::TouchUpInside, [&](ui::Sender) { ++taps; });
  screen->addSubview(button);
  show(screen);

  auto overlay = ProgressOverlay::show(screen, true);
  overlay->setIndeterminate();
  overlay->setText("加载中...");
  overlay->setDimmed(true);
  processEvents();
  // The overlay is a subview of the screen, so it is measured against the screen's bounds, not its
  // frame.
  EXPECT_EQ(overlay->frame(), screen->bounds());
  EXPECT_EQ(overlay->accessibilityLabel(), "加载中...");
  EXPECT_EQ(ProgressOverlay::visibleOverlays().size(), 1u);
  screenshot("progress_overlay");
  tap(button);
  EXPECT_EQ(taps, 0) << "the overlay takes the touch";

  overlay->hide(true);
  processEvents();
  EXPECT_FALSE(overlay->superview());
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty());
  // The same button answers again, which shows that only the overlay kept the first tap from it.
  tap(button);
  EXPECT_EQ(taps, 1);
}

// Encodes a small picture in memory. The buffer writes into bytes through a pointer, so bytes is
// declared first and outlives it. PNG is lossless, so the tests can compare exact channel values.
std::string pngOf(QColor color) {
  QImage img(4, 3, QImage::Format_ARGB32);
  img.fill(color);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes.toStdString();
}

class LoaderTest : public testsupport::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RemoteImageLoader::clearCache();
    server_.Get("/red.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(pngOf(Qt::red), "image/png");
    });
    server_.Get("/slow-blue.png", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content(pngOf(Qt::blue), "image/png");
    });
    server_.Get("/green.png", [this](const httplib::Request&, httplib::Response& res) {
      // Handlers run on the server's threads while the test reads the count on its own, so the
      // counter is atomic.
      ++greenHits_;
      res.set_content(pngOf(Qt::green), "image/png");
    });
    server_.Get("/not-an-image", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html></html>", "text/html");
    });
    // Each connection serves one request, so no idle connection keeps a server worker waiting when
    // the fixture shuts down.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts fixes the port, so url() is usable as soon as SetUp()
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void TearDown() override {
    HttpClient::shared().resetSessionForTesting();
    // stop() makes listen_after_bind() return, and only then can join() finish. The thread must be
    // joined before it is destroyed, or the program would terminate.
    server_.stop();
    thread_.join();
    UiTest::TearDown();
  }
  std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  static ui::Image::Pixel colourOf(const ui::ImageViewPtr& v) {
    // A view without a picture gives a default pixel, so callers wait for the picture or check for
    // it first.
    return v->image() ? v->image()->pixelAt(0, 0) : ui::Image::Pixel{};
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> greenHits_{0};
};

TEST_F(LoaderTest, PutsTheFetchedPictureIntoTheViewAndCachesIt) {
  auto v = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 40, 30));
  RemoteImageLoader::setImage(v, url("/green.png"));
  ASSERT_TRUE(waitUntil([&] { return v->image() != nullptr; }));
  EXPECT_EQ(colourOf(v).g, 255);
  auto w = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 40, 30));
  RemoteImageLoader::setImage(w, url("/green.png"));
  // There is no wait before this check: a cached picture is set within the call, and the count of
  // 1 shows that the server was not asked again.
  EXPECT_TRUE(w->image()) << "from the cache at once";
  EXPECT_EQ(greenHits_.load(), 1);
}

TEST_F(LoaderTest, TheLaterUrlWinsForAReusedView) {
  auto v = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 40, 30));
  RemoteImageLoader::setImage(v, url("/slow-blue.png"));
  RemoteImageLoader::setImage(v, url("/red.png"));
  ASSERT_TRUE(waitUntil([&] { return v->image() != nullptr; }));
  // The 500 ms outlast the 300 ms that the blue answer sleeps. Without this wait the test would
  // end before a late answer had its chance to overwrite the red one.
  processEvents(500);  // the slow blue answer arrives after the red one
  EXPECT_EQ(colourOf(v).r, 255);
  EXPECT_EQ(colourOf(v).b, 0);
}

TEST_F(LoaderTest, AFailedOrUnreadableDownloadLeavesTheView) {
  auto v = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 40, 30));
  // The request itself succeeds here, but the body is HTML and cannot be decoded as a picture.
  RemoteImageLoader::setImage(v, url("/not-an-image"));
  RemoteImageLoader::setImage(v, "http://127.0.0.1:1/refused.png");
  // The view is expected not to change, so there is no condition to wait for, only a fixed time.
  processEvents(300);
  EXPECT_FALSE(v->image());
}

}  // namespace
