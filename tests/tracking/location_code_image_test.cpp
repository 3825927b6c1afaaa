// The portal's code image on the location query screen: fetched without an
// overlay, never from a cache, the last answer shown, and bad answers kept
// from spoiling the screen.
#include <chrono>

#include "location_screen_fixture.h"
#include "platform/base/settings.h"

namespace {

using LocationCodeImageTest = LocationScreenTest;

standin::Response png(ui::Size size, std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
  auto bytes = ui::Image::blank(size)->pngData();
  return {200, {{"Content-Type", "image/png"}}, std::string(bytes.begin(), bytes.end()), delay};
}

TEST_F(LocationCodeImageTest, EachTapFetchesANewImageFromThePortal) {
  const auto first = codeImage();
  const std::string firstCode = shownCode();
  tap(screen->yzmImg.lock());
  EXPECT_TRUE(ProgressOverlay::visibleOverlays().empty()) << "nothing waits for the image";
  ASSERT_TRUE(waitForImageOtherThan(first));
  auto fetches = requestsTo(kCaptchaPath);
  // The fetch made when the screen loads counts as the first, so one tap brings the total to two.
  ASSERT_EQ(fetches.size(), 2u) << "the same address, answered by the portal each time";
  EXPECT_EQ(fetches[1].query, fetches[0].query);
  EXPECT_EQ(fetches[1].cookies.count(standin::kPortalSessionCookie), 1u);

  // The code of the new image is the one the portal checks.
  const auto second = codeImage();
  query("4852173");
  EXPECT_EQ(textOf(waitForAnswer<ChResultViewController>()).rfind("您查询的货物在：昆明局楚雄站", 0), 0u);
  EXPECT_TRUE(waitForImageOtherThan(second));
}

TEST_F(LocationCodeImageTest, TheImageWhoseAnswerArrivesLastStays) {
  server->override(kCaptchaPath, png({30, 10}, std::chrono::milliseconds(1000)));
  tap(screen->yzmImg.lock());
  // The slow answer must be picked up by its request before the override is replaced. Without this
  // wait the first tap could receive the quick {50, 20} answer, and nothing would arrive out of
  // order.
  ASSERT_TRUE(waitUntil([&] { return captchaFetches() == 2; }));
  server->override(kCaptchaPath, png({50, 20}));
  tap(screen->yzmImg.lock());
  ASSERT_TRUE(waitUntil([&] { return codeImage()->size() == ui::Size{50, 20}; })) << "the quick answer first";
  ASSERT_TRUE(waitUntil([&] { return codeImage()->size() == ui::Size{30, 10}; })) << "then the slow one";
  // Leaves time for a further change, so that the size is checked once the screen has settled.
  processEvents(100);
  EXPECT_EQ(codeImage()->size(), (ui::Size{30, 10}));
  EXPECT_EQ(captchaFetches(), 3u);
}

TEST_F(LocationCodeImageTest, ABodyThatIsNoImageLeavesTheViewEmpty) {
  server->override(kCaptchaPath, {200, {{"Content-Type", "text/html"}}, "<html><body>系统维护中</body></html>"});
  tap(screen->yzmImg.lock());
  ASSERT_TRUE(waitUntil([&] { return !codeImage(); }));
  screenshot("location_query_no_image");

  // The next good image shows again.
  server->clearOverride(kCaptchaPath);
  tap(screen->yzmImg.lock());
  ASSERT_TRUE(waitUntil([&] { return codeImage() != nullptr; }));
  EXPECT_EQ(codeImage()->size(), (ui::Size{120, 40}));
}

TEST_F(LocationCodeImageTest, AFailedFetchKeepsTheOldImage) {
  // A limit of 0.3 seconds against an answer held for 3000 ms makes this fetch time out; the 600
  // ms of events below outlast the limit but not the delay.
  base::Settings::shared().set(base::Settings::kHttpTimeoutSeconds, "0.3");
  server->override(kCaptchaPath, png({30, 10}, std::chrono::milliseconds(3000)));
  const auto image = codeImage();
  tap(screen->yzmImg.lock());
  ASSERT_TRUE(waitUntil([&] { return captchaFetches() == 2; }));
  processEvents(600);
  // Compares the image objects, not their sizes, so even an equal image put in its place would
  // fail.
  EXPECT_EQ(codeImage(), image);

  // An empty body is an answer, and no image.
  server->override(kCaptchaPath, {200, {{"Content-Type", "image/jpeg"}}, ""});
  tap(screen->yzmImg.lock());
  EXPECT_TRUE(waitUntil([&] { return !codeImage(); }));
}

TEST_F(LocationCodeImageTest, ComingBackFromAResultPageFetchesNoImage) {
  const auto image = codeImage();
  query("4852173");
  ASSERT_TRUE(waitForAnswer<ChResultViewController>());
  ASSERT_TRUE(waitForImageOtherThan(image));
  const auto afterAnswer = codeImage();
  nav->popViewController(false);
  processEvents(100);
  // One fetch from the loading of the screen and one from the answer; going back adds none.
  EXPECT_EQ(captchaFetches(), 2u);
  EXPECT_EQ(codeImage(), afterAnswer) << "the image the answer's fetch brought";
}

}  // namespace
