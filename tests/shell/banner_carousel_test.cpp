// The banner carousel: endless items, automatic turning, the page control,
// captions, taps, drags and the timer's life.
#include <gtest/gtest.h>

#include "banner_fixture.h"
#include "platform/base/timer.h"
#include "platform/ui/reusable_cell.h"

using bannertest::BannerTest;
using bannertest::kFour;
using bannertest::shownItem;

// Checks a carousel that seems endless because it repeats a short list of pictures over many
// items: four pictures make 600 items, and an item shows the picture at its index modulo four. A
// tick of the timer moves the row on by one item, and page and caption follow from the item shown.
// Most steps are made by firing the timer by hand; where an animation or the timer itself has to
// run, the test waits. Whether a timer is alive is read from timer() and from the number of
// scheduled timers.
TEST_F(BannerTest, FourPicturesStartAtTheMiddleItemOnTheFirstPicture) {
  auto banner = showBanner(kFour);
  EXPECT_EQ(banner->actualItemCount(), 600);
  EXPECT_EQ(banner->collectionView()->numberOfItemsInSection(0), 600);
  // The middle of 600 items; 300 % 4 = 0, so it holds the first picture, with plenty of items on
  // both sides.
  EXPECT_EQ(shownItem(*banner), 300);
  ASSERT_TRUE(banner->pageControl());
  EXPECT_EQ(banner->pageControl()->numberOfPages(), 4);
  EXPECT_EQ(banner->pageControl()->currentPage(), 0);
  auto cell = cellAt(*banner, 300);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->imageSource(), ImageSource::Local("1"));
  EXPECT_EQ(cell->frame().size, (ui::Size{375, 121}));
  ASSERT_TRUE(banner->timer());
  EXPECT_TRUE(banner->timer()->isValid());
  EXPECT_EQ(banner->timer()->interval(), 2.0);
}

TEST_F(BannerTest, EachTickMovesOneItemAndThePageFollows) {
  // One tick: the item it starts from, the item and page it must reach, and whether the move is
  // animated.
  struct Case {
    bool endless;
    int from, to, page;
    bool animated;
  };
  // The page is the item modulo four: 304 gives 0 and 599 gives 3. The step from the last item
  // back is a jump in both modes, from 599 to 300 in the endless row and from 3 to 0 in the finite
  // one.
  const Case cases[] = {
      {true, 300, 301, 1, true},  {true, 303, 304, 0, true},   {true, 598, 599, 3, true},
      {true, 599, 300, 0, false},  // past the last item: back to the middle at once
      {true, 0, 1, 1, true},      {false, 2, 3, 3, true},      {false, 3, 0, 0, false},
  };
  // With animations off every turn would arrive at once, and the animated cases could not be told
  // from the jumps.
  ui::View::setAnimationsEnabled(true);
  for (const auto& c : cases) {
    SCOPED_TRACE("from item " + std::to_string(c.from) + (c.endless ? " endless" : " finite"));
    auto banner = showBanner(kFour);
    if (!c.endless) {
      banner->setNeedEndlessScroll(false);
      // Turning the endless row off rebuilds it; the layout pass lets that settle before the test
      // scrolls to its starting item.
      ui::View::runLayoutPass();
    }
    scrollTo(*banner, c.from);
    banner->timer()->fire();
    // Each item is as wide as the carousel, so item 301 lies at 301 * 375 = 112875.
    double target = c.to * 375.0;
    EXPECT_EQ(banner->collectionView()->contentOffset().x == target, !c.animated)
        << "an animated turn is still on its way right after the tick";
    ASSERT_TRUE(waitUntil([&] { return banner->collectionView()->contentOffset().x == target; }));
    EXPECT_EQ(shownItem(*banner), c.to);
    EXPECT_EQ(banner->pageControl()->currentPage(), c.page);
    // Stops this carousel's timer, so it does not keep turning during the rounds that follow.
    banner->removeFromSuperview();
  }
}

TEST_F(BannerTest, TheTimerTurnsThePicturesByItself) {
  auto banner = showBanner(kFour);
  banner->setTimeInterval(0.05);
  // Item 302 is two turns away from 300, so the timer has to repeat and not just go off once.
  EXPECT_TRUE(waitUntil([&] { return shownItem(*banner) >= 302; }));
}

TEST_F(BannerTest, SixHundredItemsNeverMakeMoreThanThreeCells) {
  long before = ui::ReusableCell::liveCount();
  auto banner = showBanner(kFour);
  // The first 299 ticks lead from 300 to 599, the next one jumps back to 300, and the remaining 20
  // end at item 320.
  for (int i = 0; i < 320; ++i) banner->timer()->fire();  // past item 599 and back
  ui::View::runLayoutPass();
  EXPECT_EQ(shownItem(*banner), 320);
  EXPECT_LE(ui::ReusableCell::liveCount() - before, 3);
  // One item fills the width, and during a turn parts of two are in view.
  EXPECT_LE(banner->collectionView()->visibleCells().size(), 2u);
}

TEST_F(BannerTest, TurningOffTheEndlessRowRebuildsWithFourItems) {
  auto banner = showBanner(kFour);
  auto oldControl = banner->pageControl();
  // Moves away from the start, so that item 0 further down shows a real reset.
  scrollTo(*banner, 302);
  banner->setNeedEndlessScroll(false);
  EXPECT_EQ(banner->actualItemCount(), 4);
  EXPECT_NE(banner->pageControl(), oldControl);
  // The rebuild makes a new page control; the old one has to leave the view, or two rows of dots
  // would lie on top of each other.
  EXPECT_FALSE(oldControl->superview());
  ui::View::runLayoutPass();
  EXPECT_EQ(shownItem(*banner), 0);
  EXPECT_EQ(banner->collectionView()->numberOfItemsInSection(0), 4);
}

TEST_F(BannerTest, WithoutPageControlTheRowStartsAtItemZero) {
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), std::nullopt);
  // Set before the pictures are assigned, so no page control is made at all. Switching it off
  // later only hides the existing one, as another test here shows.
  banner->setShowPageControl(false);
  banner->setLocalImageArray(kFour);
  show(banner);
  EXPECT_FALSE(banner->pageControl());
  EXPECT_EQ(banner->actualItemCount(), 600);
  EXPECT_EQ(shownItem(*banner), 0);
  banner->timer()->fire();
  EXPECT_EQ(shownItem(*banner), 1);
}

TEST_F(BannerTest, AssigningNoneKeepsThePictures) {
  auto banner = showBanner(kFour);
  // std::nullopt stands for no assignment and leaves the items alone, unlike an empty list, which
  // gives a row of no items.
  banner->setLocalImageArray(std::nullopt);
  banner->setImageURLArray(std::nullopt);
  EXPECT_EQ(banner->actualItemCount(), 600);
  EXPECT_EQ(banner->imageBox()->count(), 4u);
  // The getter returns what was last assigned, so it reads as none although the four pictures are
  // still shown.
  EXPECT_FALSE(banner->localImageArray());
}

TEST_F(BannerTest, AnEmptyPictureListShowsNothingAndNeverFails) {
  for (bool endless : {true, false}) {
    auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), std::vector<std::string>{});
    banner->setNeedEndlessScroll(endless);
    show(banner);
    EXPECT_EQ(banner->actualItemCount(), 0);
    ASSERT_TRUE(banner->pageControl());
    EXPECT_EQ(banner->pageControl()->numberOfPages(), 0);
    // With no pictures there is no next item, and an index modulo zero would be undefined; the
    // tick has to leave the offset where it is.
    banner->timer()->fire();
    banner->setNeedsLayout();
    ui::View::runLayoutPass();
    EXPECT_EQ(banner->collectionView()->contentOffset().x, 0);
    EXPECT_TRUE(banner->collectionView()->visibleCells().empty());
    banner->removeFromSuperview();
  }
  // A carousel with no width has no pages to turn.
  auto narrow = showBanner(kFour, {0, 121});
  // The width is what turns an offset into an item, so at zero there is nothing to work out and
  // the offset stays at 0.
  narrow->timer()->fire();
  EXPECT_EQ(narrow->collectionView()->contentOffset().x, 0);
}

namespace {
// Keeps the reported paths in order, so a test sees both which picture was tapped and how often
// the delegate was called.
class TapRecorder : public CyclePictureViewDelegate {
 public:
  void didSelectItemAtIndexPath(CyclePictureView&, ui::IndexPath indexPath) override { taps.push_back(indexPath); }
  std::vector<ui::IndexPath> taps;
};
}  // namespace

TEST_F(BannerTest, ATapReportsThePictureIndex) {
  auto banner = showBanner(kFour);
  scrollTo(*banner, 301);
  // This tap must not be made up for later: after the second one the recorder holds exactly one
  // entry.
  tap(cellAt(*banner, 301));  // no delegate: nothing happens
  auto recorder = std::make_shared<TapRecorder>();
  banner->setDelegate(recorder);
  tap(cellAt(*banner, 301));
  ASSERT_EQ(recorder->taps.size(), 1u);
  // Item 301 is reported as 1, since 301 % 4 = 1; the delegate deals with pictures and never sees
  // the repeated items.
  EXPECT_EQ(recorder->taps[0], ui::IndexPath::forItem(1, 0));
}

TEST_F(BannerTest, WithoutAutoScrollNothingStartsATimer) {
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), std::nullopt);
  banner->setAutoScroll(false);
  show(banner);
  banner->setLocalImageArray(kFour);
  EXPECT_FALSE(banner->timer());
  // With no timer to replace, the new interval is only remembered; the timer started at the end of
  // the test uses it.
  banner->setTimeInterval(1.0);
  EXPECT_FALSE(banner->timer());
  // The end of a drag normally starts a new timer, so this is one more way in that has to respect
  // the setting.
  drag(banner->collectionView(), {300, 60}, {100, 60});
  EXPECT_FALSE(banner->timer());
  banner->setAutoScroll(true);
  ASSERT_TRUE(banner->timer());
  EXPECT_EQ(banner->timer()->interval(), 1.0);
}

TEST_F(BannerTest, ADragStopsTheTimerAndLettingGoStartsANewOne) {
  auto banner = showBanner(kFour);
  auto before = banner->timer();
  banner->scrollViewWillBeginDragging(*banner->collectionView());
  EXPECT_FALSE(banner->timer());
  // The test still holds the old timer, so it can see that it was invalidated and not merely let
  // go by the carousel.
  EXPECT_FALSE(before->isValid());
  // The argument true says the row will go on decelerating; the new timer starts all the same,
  // without waiting for it to stop.
  banner->scrollViewDidEndDragging(*banner->collectionView(), true);
  ASSERT_TRUE(banner->timer());
  EXPECT_NE(banner->timer(), before);

  // The same through a real drag: the next turn is a full interval after the
  // user lets go, from a timer scheduled then.
  auto second = banner->timer();
  int scheduled = base::Timer::scheduledCount();
  // 240 points to the left is more than half of the width of 375, enough for paging to settle on
  // the next item.
  drag(banner->collectionView(), {300, 60}, {60, 60});
  EXPECT_FALSE(second->isValid());
  ASSERT_TRUE(banner->timer());
  EXPECT_NE(banner->timer(), second);
  EXPECT_TRUE(banner->timer()->isValid());
  // One timer was stopped and one started, so the total is unchanged; a higher number would mean
  // that the old one still runs.
  EXPECT_EQ(base::Timer::scheduledCount(), scheduled);
  ASSERT_TRUE(waitUntil([&] { return !banner->collectionView()->isDecelerating(); }));
  EXPECT_EQ(shownItem(*banner), 301) << "the drag paged one item on";
  EXPECT_EQ(banner->pageControl()->currentPage(), 1);
}

TEST_F(BannerTest, PageControlSitsOnTheLowerEdge) {
  struct Case {
    PageControlAliment aliment;
    ui::Rect frame;
  };
  // The control is 60 by 20 in a carousel of 320 by 100: y is 100 - 20 = 80, and x is (320 - 60) /
  // 2 = 130 in the centre, 0 on the left and 320 - 60 = 260 on the right.
  const Case cases[] = {{PageControlAliment::CenterBottom, {130, 80, 60, 20}},
                        {PageControlAliment::LeftBottom, {0, 80, 60, 20}},
                        {PageControlAliment::RightBottom, {260, 80, 60, 20}}};
  // The frame is relative to the carousel, so moving the carousel itself to x 100 must not change
  // it.
  for (double x : {0.0, 100.0}) {
    for (const auto& c : cases) {
      auto banner = CyclePictureView::withLocalImages(ui::Rect(x, 0, 320, 100), kFour);
      banner->setPageControlAliment(c.aliment);
      show(banner);
      EXPECT_EQ(banner->pageControl()->frame(), c.frame) << "carousel at x " << x;
      banner->removeFromSuperview();
    }
  }
  // A hidden control keeps its frame.
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 320, 100), kFour);
  show(banner);
  banner->setShowPageControl(false);
  EXPECT_TRUE(banner->pageControl()->isHidden());
  // On a visible control this would move x from 130 to 0 at the next layout.
  banner->setPageControlAliment(PageControlAliment::LeftBottom);
  banner->setNeedsLayout();
  ui::View::runLayoutPass();
  EXPECT_EQ(banner->pageControl()->frame(), ui::Rect(130, 80, 60, 20));
}

TEST_F(BannerTest, DotColoursGoToThePageControl) {
  auto banner = showBanner(kFour);
  EXPECT_EQ(banner->pageControl()->currentPageIndicatorTintColor(), ui::Color::orange());
  EXPECT_EQ(banner->pageControl()->pageIndicatorTintColor(), ui::Color::gray());
  EXPECT_FALSE(banner->pageControl()->isUserInteractionEnabled());
  // The colours change after the control exists, so the setters have to pass them on and not only
  // store them for the next rebuild.
  banner->setCurrentDotColor(ui::Color::white());
  banner->setOtherDotColor(ui::Color::black());
  EXPECT_EQ(banner->pageControl()->currentPageIndicatorTintColor(), ui::Color::white());
  EXPECT_EQ(banner->pageControl()->pageIndicatorTintColor(), ui::Color::black());
}

TEST_F(BannerTest, CaptionsCycleWithTheItems) {
  auto banner = CyclePictureView::withLocalImages(ui::Rect(0, 0, 320, 120), std::nullopt);
  // Two captions for four pictures: captions repeat by their own count, so item 302 has picture
  // 302 % 4 = 2 but caption 302 % 2 = 0.
  banner->setImageDetailArray(std::vector<std::string>{"货运列车", "集装箱"});
  banner->setDetailLableHeight(30);
  banner->setDetailLableTextColor(ui::Color::orange());
  banner->setLocalImageArray(kFour);
  show(banner);
  const char* expected[] = {"货运列车", "集装箱", "货运列车", "集装箱"};
  for (int item = 300; item < 304; ++item) {
    scrollTo(*banner, item);
    auto cell = cellAt(*banner, item);
    ASSERT_TRUE(cell) << item;
    EXPECT_EQ(cell->imageDetail(), expected[item - 300]);
    EXPECT_EQ(cell->imageSource(), ImageSource::Local(kFour[static_cast<std::size_t>(item - 300)]));
    EXPECT_EQ(cell->detailLableHeight(), 30);
    EXPECT_EQ(cell->detailLableTextColor(), ui::Color::orange());
    EXPECT_EQ(cell->detailLableTextFont(), ui::Font::named("Helvetica-Bold", 18)) << "unset styles stay the cell's";
    // The caption lies along the lower edge: 120 - 30 = 90.
    EXPECT_EQ(bannertest::captionOf(*cell)->frame(), ui::Rect(0, 90, 320, 30));
  }
  // An empty caption list counts as none.
  auto plain = showBanner(kFour);
  plain->setImageDetailArray(std::vector<std::string>{});
  // The cells on screen were filled before the captions changed; the reload has them filled again.
  plain->collectionView()->reloadData();
  ui::View::runLayoutPass();
  EXPECT_FALSE(cellAt(*plain, 300)->imageDetail());
}

TEST_F(BannerTest, LeavingTheSuperviewOrTheWindowStopsTheTimer) {
  // Removed from its superview: stopped, and a new superview does not start it.
  auto banner = showBanner(kFour);
  int running = base::Timer::scheduledCount();
  banner->removeFromSuperview();
  EXPECT_FALSE(banner->timer());
  EXPECT_EQ(base::Timer::scheduledCount(), running - 1);
  show(banner);
  // Taking the carousel itself out of its superview is final for the timer: showing it again does
  // not bring the timer back.
  EXPECT_FALSE(banner->timer());

  // Its screen leaving the window (pushed over, or replaced by the side
  // menu): stopped; back in the window it turns again.
  auto holder = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 200));
  auto second = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), kFour);
  holder->addSubview(second);
  show(holder);
  ASSERT_TRUE(second->timer());
  // Here only the holder leaves the window and the carousel keeps its superview, which is why its
  // timer comes back with the window.
  holder->removeFromSuperview();
  EXPECT_FALSE(second->timer());
  show(holder);
  ASSERT_TRUE(second->timer());
  EXPECT_TRUE(second->timer()->isValid());

  // A carousel that goes away takes its timer with it.
  running = base::Timer::scheduledCount();
  auto unshown = CyclePictureView::withLocalImages(ui::Rect(0, 0, 375, 121), kFour);
  // The timer is scheduled as soon as the pictures are there, even if the carousel is never shown.
  EXPECT_EQ(base::Timer::scheduledCount(), running + 1);
  // This works only as long as the timer does not own the carousel; a strong reference would keep
  // both alive and the count would stay up.
  unshown.reset();
  EXPECT_EQ(base::Timer::scheduledCount(), running);
}
