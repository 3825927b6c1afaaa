// Collection views: the flow layout, horizontal paging with
// scrollToItemAtIndexPath, reuse of cells, taps reported to the delegate;
// and the page control.
#include "platform/ui/collection_view.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;
using ui::IndexPath;

// Serves as data source and delegate at once: it supplies the count and the cells, and records
// each selection in the order reported.
struct Items : ui::CollectionViewDataSource, ui::CollectionViewDelegate {
  int count = 600;
  std::vector<IndexPath> selected;
  int numberOfItemsInSection(ui::CollectionView&, int) override { return count; }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, IndexPath p) override {
    // The identifier must match the one registered in makeCarousel().
    auto cell = view.dequeueReusableCell("item", p);
    // Set on every request, since a reused cell still carries the tag of the item it showed
    // before.
    cell->setTag(p.item());
    return cell;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, IndexPath p) override { selected.push_back(p); }
};

class CollectionViewTest : public UiTest {
 protected:
  // A carousel: one item fills the view; pages turn sideways.
  std::shared_ptr<ui::CollectionView> makeCarousel() {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    // With no gap between lines, items lie exactly one view width apart, so item n starts at n *
    // 375 and every page shows one whole item.
    layout->setMinimumLineSpacing(0);
    layout->setItemSize({375, 150});
    auto v = std::make_shared<ui::CollectionView>(ui::Rect(0, 64, 375, 150), layout);
    v->setPagingEnabled(true);
    v->setBounces(false);
    // Registered before the view is shown, so that the factory is known when the first cell is
    // dequeued.
    v->registerClass("item", [] { return std::make_shared<ui::CollectionViewCell>(ui::Rect{}); });
    v->setDataSource(items);
    v->setDelegate(items);
    show(v);
    return v;
  }
  // Lists item numbers in the order visibleCells() gives them.
  std::vector<int> visibleItems(const std::shared_ptr<ui::CollectionView>& v) {
    std::vector<int> out;
    for (auto& cell : v->visibleCells()) out.push_back(v->indexPathForCell(*cell)->item());
    return out;
  }
  std::shared_ptr<Items> items = std::make_shared<Items>();
};

TEST_F(CollectionViewTest, FlowLayoutPlacesItemsInLines) {
  struct Case {
    ui::CollectionViewScrollDirection direction;
    int item;
    ui::Rect frame;
  };
  // Vertically, item 2 opens the second line, at y = 50 + 10 = 60. Horizontally, item 7 is the
  // second in the third column, so x = 2 * (100 + 10) = 220 and y = 50 + 5 = 55.
  auto H = ui::CollectionViewScrollDirection::Horizontal, V = ui::CollectionViewScrollDirection::Vertical;
  // 100 x 50 items with 10 between lines and 5 between items, in 230 x 170:
  // vertically two to a row, horizontally three to a column.
  for (Case c : {Case{V, 0, {0, 0, 100, 50}}, Case{V, 1, {105, 0, 100, 50}}, Case{V, 2, {0, 60, 100, 50}},
                 Case{H, 2, {0, 110, 100, 50}}, Case{H, 3, {110, 0, 100, 50}}, Case{H, 7, {220, 55, 100, 50}}}) {
    ui::CollectionViewFlowLayout layout;
    layout.setScrollDirection(c.direction);
    layout.setItemSize({100, 50});
    layout.setMinimumLineSpacing(10);
    layout.setMinimumInteritemSpacing(5);
    // Frames are asked for only after this call, which gives the layout the view size and one
    // section of 8 items, so 7 is the last valid item.
    layout.prepare({230, 170}, {8});
    EXPECT_EQ(layout.frameForItem(IndexPath::forItem(c.item, 0)), c.frame) << c.item;
  }
}

TEST_F(CollectionViewTest, ScrollToItemPagesSidewaysAndOnlyVisibleItemsHaveCells) {
  // The counter runs across tests, so only the difference from this value says how many cells this
  // one made.
  long before = ui::ReusableCell::createdCount();
  auto v = makeCarousel();
  EXPECT_DOUBLE_EQ(v->contentSize().width, 600 * 375);
  EXPECT_EQ(visibleItems(v), (std::vector<int>{0}));

  v->scrollToItemAtIndexPath(IndexPath::forItem(300, 0), ui::CollectionViewScrollPosition::None, false);
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 300 * 375);
  EXPECT_EQ(visibleItems(v), (std::vector<int>{300}));
  EXPECT_EQ(v->cellForItemAtIndexPath(IndexPath::forItem(300, 0))->tag(), 300);

  // Although animated, the offset is expected to hold its target as soon as the call returns.
  v->scrollToItemAtIndexPath(IndexPath::forItem(301, 0), ui::CollectionViewScrollPosition::None, true);
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 301 * 375);
  v->scrollToItemAtIndexPath(IndexPath::forItem(599, 0), ui::CollectionViewScrollPosition::CenteredHorizontally, false);
  // 599 * 375 = 224625 is also the furthest offset possible: the content width of 225000 less one
  // view width.
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 599 * 375);
  EXPECT_EQ(visibleItems(v), (std::vector<int>{599}));
  // The jumps show items 0, 300, 301 and 599, yet at most two cells may be created, so the others
  // must come from reuse.
  EXPECT_LE(ui::ReusableCell::createdCount() - before, 2);

  // A slow drag past half a page turns to the next page.
  v->scrollToItemAtIndexPath(IndexPath::forItem(300, 0), ui::CollectionViewScrollPosition::Left, false);
  // The finger moves 240 to the left, more than half of 375, which is 187.5, so the view settles
  // on item 301 and does not fall back to 300.
  drag(v, {300, 75}, {60, 75}, 4);
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 301 * 375);
}

TEST_F(CollectionViewTest, ReloadDataTakesTheNewCount) {
  auto v = makeCarousel();
  // The view learns of the new count through reloadData().
  items->count = 4;
  v->reloadData();
  EXPECT_EQ(v->numberOfItemsInSection(0), 4);
  EXPECT_DOUBLE_EQ(v->contentSize().width, 4 * 375);
  // Item 9 is outside 0 to 3, so the request must leave the offset at 0.
  v->scrollToItemAtIndexPath(IndexPath::forItem(9, 0), ui::CollectionViewScrollPosition::None, false);
  EXPECT_DOUBLE_EQ(v->contentOffset().x, 0);
}

TEST_F(CollectionViewTest, ATapOnAnItemReachesTheDelegate) {
  auto v = makeCarousel();
  v->scrollToItemAtIndexPath(IndexPath::forItem(301, 0), ui::CollectionViewScrollPosition::None, false);
  tap(v->cellForItemAtIndexPath(IndexPath::forItem(301, 0)));
  // Comparing the whole list also shows that the tap was reported once only.
  EXPECT_EQ(items->selected, (std::vector<IndexPath>{IndexPath::forItem(301, 0)}));
  EXPECT_TRUE(v->cellForItemAtIndexPath(IndexPath::forItem(301, 0))->isSelected());
}

TEST_F(CollectionViewTest, PageControlKeepsItsPageInRangeAndIsNamed) {
  auto pc = std::make_shared<ui::PageControl>(ui::Rect(130, 80, 60, 20));
  pc->setNumberOfPages(4);
  pc->setCurrentPage(2);
  // Pages count from 0 in code but from 1 in the spoken label, so page 2 is read as the third of
  // four.
  EXPECT_EQ(pc->accessibilityLabel(), "第 3 页，共 4 页");
  // Past the end, so it is held at the last page, 4 - 1 = 3.
  pc->setCurrentPage(9);
  EXPECT_EQ(pc->currentPage(), 3);
  // Fewer pages pull the current one back too: 3 no longer exists, so it becomes 1.
  pc->setNumberOfPages(2);
  EXPECT_EQ(pc->currentPage(), 1);
  pc->setCurrentPageIndicatorTintColor(ui::Color::orange());
  pc->setPageIndicatorTintColor(ui::Color::gray());
  EXPECT_EQ(pc->currentPageIndicatorTintColor(), ui::Color::orange());
  EXPECT_EQ(pc->pageIndicatorTintColor(), ui::Color::gray());
}

}  // namespace
