// The banner cell and the picture descriptions.
#include <gtest/gtest.h>

#include "banner_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/remote_image_loader.h"
#include "standin.h"

using bannertest::captionOf;
using bannertest::imageViewOf;

namespace {

// Checks one picture cell on its own, without a carousel around it. Each test starts from a new
// cell, changes it through its setters and reads the result from its image view and caption label,
// which the fixture's helpers find among the subviews. Colour, alpha and text setters are read
// back at once, while frames are mostly read after a forced layout pass. The last test lets the
// cell fetch from a local server, so it runs the event loop until the picture arrives.
class BannerCellTest : public testsupport::UiTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so no test sees a cell that another has
  // changed. Expected frames follow from this size of 320 by 120.
  CyclePictureCellPtr cell = CyclePictureCell::create(ui::Rect(0, 0, 320, 120));
};

TEST_F(BannerCellTest, ANewCellShowsGreenWithoutPictureOrCaption) {
  EXPECT_EQ(cell->imageSource(), ImageSource::Local(""));
  EXPECT_FALSE(cell->imageDetail());
  EXPECT_EQ(cell->backgroundColor(), ui::Color::green());
  auto image = imageViewOf(*cell);
  auto caption = captionOf(*cell);
  ASSERT_TRUE(image && caption);
  EXPECT_FALSE(image->image());
  EXPECT_EQ(image->contentMode(), ui::ContentMode::ScaleAspectFill);
  EXPECT_TRUE(caption->isHidden());
  EXPECT_EQ(caption->numberOfLines(), 0);
  EXPECT_EQ(caption->shadowColor(), ui::Color::gray());
  EXPECT_EQ(cell->subviews().back(), caption) << "the caption lies over the picture";
  // The picture's frame is read after this pass, which makes it fill the cell.
  cell->layoutIfNeeded();
  EXPECT_EQ(image->frame(), ui::Rect(0, 0, 320, 120));
}

TEST_F(BannerCellTest, ImageBoxMakesOneSourcePerString) {
  ImageBox network(ImageType::Network, {"A", "B"});
  EXPECT_EQ(network.imageType, ImageType::Network);
  EXPECT_EQ(network.imageArray, (std::vector<ImageSource>{ImageSource::Network("A"), ImageSource::Network("B")}));
  EXPECT_EQ(network[1], ImageSource::Network("B"));
  ImageBox local(ImageType::Local, {});
  EXPECT_EQ(local.count(), 0u);
}

// With no height set, the band takes the lower half: 120 / 2 = 60, so it starts at y 60. With a
// height of 30 it starts at 120 - 30 = 90. Both cases span the full width.
TEST_F(BannerCellTest, TheCaptionIsABandAlongTheLowerEdge) {
  struct Case {
    std::optional<double> height;
    ui::Rect frame;
  };
  for (const Case& c : {Case{std::nullopt, {0, 60, 320, 60}}, Case{30.0, {0, 90, 320, 30}}}) {
    auto fresh = CyclePictureCell::create(ui::Rect(0, 0, 320, 120));
    if (c.height) fresh->setDetailLableHeight(*c.height);
    fresh->setImageDetail("T");
    // Marks the layout as stale first, so that the call after it has work to do.
    fresh->setNeedsLayout();
    fresh->layoutIfNeeded();
    EXPECT_EQ(captionOf(*fresh)->frame(), c.frame);
  }
}

TEST_F(BannerCellTest, ACaptionShowsInWhiteBoldOnClear) {
  cell->setImageDetail("中欧班列");
  auto caption = captionOf(*cell);
  EXPECT_FALSE(caption->isHidden());
  EXPECT_EQ(caption->text(), "中欧班列");
  cell->setNeedsLayout();
  cell->layoutIfNeeded();
  EXPECT_EQ(caption->font(), ui::Font::named("Helvetica-Bold", 18));
  EXPECT_EQ(caption->textColor(), ui::Color::white());
  EXPECT_EQ(caption->backgroundColor(), ui::Color::clear());

  cell->setImageDetail(std::nullopt);
  EXPECT_EQ(caption->text(), "");
  // Taking the caption away empties the text but leaves the label visible; the label is hidden
  // only until a first caption is set.
  EXPECT_FALSE(caption->isHidden());
}

TEST_F(BannerCellTest, CaptionStylesApplyAtOnce) {
  auto caption = captionOf(*cell);
  cell->setDetailLableAlpha(0.5);
  EXPECT_EQ(caption->alpha(), 0.5) << "also without a caption";
  cell->setDetailLableTextColor(ui::Color::red());
  cell->setDetailLableBackgroundColor(ui::Color::black().withAlpha(0.4));
  cell->setDetailLableTextFont(ui::Font::systemFont(12));
  EXPECT_EQ(caption->textColor(), ui::Color::red());
  EXPECT_EQ(caption->backgroundColor(), ui::Color::black().withAlpha(0.4));
  EXPECT_EQ(caption->font(), ui::Font::systemFont(12));
  cell->setImageDetail("T");
  cell->setNeedsLayout();
  cell->layoutIfNeeded();
  // Changes the height alone: the band keeps y 60 from the layout before, although a band of 20 at
  // the lower edge would start at 100.
  cell->setDetailLableHeight(20);
  EXPECT_EQ(caption->frame(), ui::Rect(0, 60, 320, 20)) << "keeps its origin and width until the next layout";
  EXPECT_EQ(caption->alpha(), 0.5);
}

TEST_F(BannerCellTest, EveryLocalAssignmentLoadsTheImage) {
  // The counter belongs to the whole process, so only its growth during this test counts.
  int before = ui::Image::namedLoadCount();
  cell->setImageSource(ImageSource::Local("2"));
  cell->setImageSource(ImageSource::Local("2"));
  EXPECT_EQ(ui::Image::namedLoadCount() - before, 2);
  ASSERT_TRUE(imageViewOf(*cell)->image());
  EXPECT_EQ(imageViewOf(*cell)->image()->name(), "2");
  // A name without a picture clears the one shown before instead of leaving it in place.
  cell->setImageSource(ImageSource::Local("no-such-picture"));
  EXPECT_FALSE(imageViewOf(*cell)->image());
}

TEST_F(BannerCellTest, NetworkPicturesComeThroughTheLoader) {
  auto server = standin::Server::start({});
  auto png = ui::Image::named("3")->pngData();
  server->override("/banner/3.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end()), {}});
  // Empties the cache so that a picture kept from earlier cannot stand in for a request.
  RemoteImageLoader::clearCache();
  std::string url = "http://127.0.0.1:" + std::to_string(server->port(standin::Host::Page)) + "/banner/3.png";
  cell->setImageSource(ImageSource::Network(url));
  cell->setImageSource(ImageSource::Network(url));
  auto image = imageViewOf(*cell);
  ASSERT_TRUE(waitUntil([&] { return image->image() != nullptr; }));
  EXPECT_FALSE(image->image()->size().isEmpty());
  int asked = 0;
  for (const auto& r : server->requests()) asked += r.path == "/banner/3.png";
  EXPECT_EQ(asked, 2) << "each assignment asks the loader";

  // A string that makes no URL removes the picture and asks nobody.
  for (const std::string bad : {"", "http://host/a b.png"}) {
    // Puts a picture in place first, so that the empty image view afterwards proves a removal.
    cell->setImageSource(ImageSource::Local("1"));
    cell->setImageSource(ImageSource::Network(bad));
    EXPECT_FALSE(image->image()) << bad;
    EXPECT_EQ(cell->imageSource(), ImageSource::Network(bad));
  }
  // Gives a stray request 50 ms to reach the server; the total must still be the two from above.
  processEvents(50);
  EXPECT_EQ(server->requests().size(), 2u);
}

}  // namespace
