// A query screen of the kit: the history block under its search button, the
// table of recent numbers, and a row tap filling the number field.
#include <gtest/gtest.h>

#include "kit/detail_push.h"
#include "kit/query_screen.h"
#include "kit/recent_query_header.h"
#include "kit/screen_grey.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_controller.h"
#include "support/ui_test.h"

namespace {

// Smallest screen that can show the history block. Its key "ydcx" is the one the tests hand to
// RecentQueryList, so numbers they record there are the ones this screen lists.
class HistoryScreen : public QueryScreen {
 public:
  HistoryScreen() : QueryScreen("ydcx") {}
  std::shared_ptr<ui::Button> searchButton;
  std::shared_ptr<ui::TextField> ydhText, yzmText;
  int sent = 0;

  void viewDidLoad() override {
    QueryScreen::viewDidLoad();
    ydhText = std::make_shared<ui::TextField>(ui::Rect(20, 40, 335, 30));
    yzmText = std::make_shared<ui::TextField>(ui::Rect(20, 90, 120, 30));
    searchButton = std::make_shared<ui::Button>(ui::Rect(20, 150, 335, 44));
    searchButton->setTitle("查询");
    // Counts search taps so that a test can prove a row tap starts no search. The plain `this`
    // avoids a cycle: the screen owns the button, and the button owns this action.
    searchButton->addAction(ui::ControlEvent::TouchUpInside, [this](ui::Sender) { ++sent; });
    for (ui::ViewPtr v : std::initializer_list<ui::ViewPtr>{ydhText, yzmText, searchButton}) view()->addSubview(v);
    setUpValidationAlert();
    // Comes after the button has its frame, since the block is placed from it: the button ends at
    // 150 + 44 = 194 and the labels are expected 10 lower, at 204.
    layOutRecentQueryHeader(searchButton, ydhText);
  }
  using QueryScreen::rememberNumber;
};

class QueryScreenTest : public testsupport::UiTest {
 protected:
  // Shows the screen as the root of a navigation controller, kept in `nav` so that a test can push
  // over it and pop back. Tests that need a filled list from the start record their numbers before
  // calling this.
  std::shared_ptr<HistoryScreen> showOnNavigation() {
    auto screen = std::make_shared<HistoryScreen>();
    nav = std::make_shared<ui::NavigationController>(screen);
    show(nav);
    return screen;
  }
  // Returns null when there are too few matches or the match is no label. `nth` is needed because
  // the two dividers carry the same text.
  std::shared_ptr<ui::Label> labelWithText(const ui::ViewPtr& root, const std::string& text, int nth = 0) {
    auto all = testsupport::findViews(root, text);
    return static_cast<int>(all.size()) > nth ? std::dynamic_pointer_cast<ui::Label>(all[nth]) : nullptr;
  }
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(QueryScreenTest, TheBlockSpansTheScreenUnderTheSearchButton) {
  auto screen = showOnNavigation();
  auto a = labelWithText(screen->view(), "———————", 0);
  auto b = labelWithText(screen->view(), "最近查询");
  auto c = labelWithText(screen->view(), "———————", 1);
  ASSERT_TRUE(a && b && c);
  // Across 375 points: margin 5, divider 150, gap 5, title 55, gap 5, divider 150, margin 5. Each
  // divider gets half of what the fixed parts leave, (375 - 75) / 2 = 150.
  EXPECT_EQ(a->frame(), ui::Rect(5, 204, 150, 40));
  EXPECT_EQ(b->frame(), ui::Rect(160, 204, 55, 40));
  EXPECT_EQ(c->frame(), ui::Rect(220, 204, 150, 40));
  EXPECT_EQ(c->frame().maxX(), 375 - 5);
  EXPECT_EQ(b->font(), ui::Font::systemFont(13));
  for (auto& l : {a, b, c}) EXPECT_EQ(l->textAlignment(), ui::TextAlignment::Center);
  EXPECT_EQ(a->textColor(), RecentQueryHeader::dividerColor());
  EXPECT_EQ(b->textColor(), ui::Color::black());

  ASSERT_TRUE(screen->hirstyTableView);
  EXPECT_EQ(screen->view()->backgroundColor(), screenGrey());
  EXPECT_EQ(screen->hirstyTableView->backgroundColor(), screenGrey());
  EXPECT_EQ(screen->hirstyTableView->separatorStyle(), ui::TableViewCellSeparatorStyle::None);
  ui::Rect table = screen->hirstyTableView->frame();
  // Directly below the labels: 204 + 40 = 244.
  EXPECT_EQ(table.origin, (ui::Point{0, 244}));
  EXPECT_EQ(table.width(), 375);
  EXPECT_EQ(table.maxY(), screen->view()->bounds().height()) << "the table ends at the view's bottom edge";
  EXPECT_EQ(screen->hirstyTableView->numberOfRowsInSection(0), 0) << "nothing recorded yet";
  EXPECT_TRUE(screen->hirstyArray.empty());
  screenshot("kit_history_empty");
}

TEST_F(QueryScreenTest, EveryRecordedNumberIsListedAndTheLastCanBeReached) {
  // New numbers go in front, so Q199 becomes row 0 and Q0 row 199.
  for (int i = 0; i < 200; ++i) RecentQueryList("ydcx").remember("Q" + std::to_string(i));
  auto screen = showOnNavigation();
  auto& table = *screen->hirstyTableView;
  ASSERT_EQ(table.numberOfRowsInSection(0), 200);
  EXPECT_EQ(screen->hirstyArray.size(), 200u);

  auto first = table.cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->textLabel()->text(), "Q199");
  EXPECT_EQ(first->textLabel()->font(), ui::Font::systemFont(15));
  EXPECT_EQ(first->backgroundColor(), screenGrey());
  screenshot("kit_history_list");

  // Scrolls as far as the table allows, then runs the event loop so the layout can catch up before
  // row 199 is looked up.
  table.setContentOffset(table.maximumContentOffset());
  processEvents();
  ui::Rect last = table.rectForRowAtIndexPath({0, 199});
  // Row positions count from the top of the content, so the scroll offset is taken off to get the
  // place inside the table. The next check is needed as well: a row inside the table is still out
  // of reach if the table runs past the view.
  EXPECT_LE(last.maxY() - table.contentOffset().y, table.frame().height());
  EXPECT_LE(table.frame().maxY(), screen->view()->bounds().height());
  auto cell = table.cellForRowAtIndexPath({0, 199});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->text(), "Q0");
  tap(cell);
  EXPECT_EQ(screen->ydhText->text(), "Q0") << "a real tap reaches the last row";
}

TEST_F(QueryScreenTest, ARowTapFillsTheNumberFieldAndNothingElse) {
  // Listed newest first as C, "B 1", A, which makes row 1 the number with a space in it.
  for (const char* n : {"A", "B 1", "C"}) RecentQueryList("ydcx").remember(n);
  auto screen = showOnNavigation();
  // Both fields start filled: one must be overwritten, the other left alone.
  screen->ydhText->setText("typed");
  screen->yzmText->setText("1234");
  auto row = screen->hirstyTableView->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(row);
  tap(row);
  EXPECT_EQ(screen->ydhText->text(), "B 1");
  EXPECT_EQ(screen->yzmText->text(), "1234");
  EXPECT_EQ(screen->sent, 0);
  EXPECT_FALSE(screen->hirstyTableView->indexPathForSelectedRow()) << "the row is deselected";
  EXPECT_EQ(RecentQueryList("ydcx").entries()->size(), 3u);
  EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}

TEST_F(QueryScreenTest, ANumberRecordedWhileADetailScreenShowsIsListedOnReturn) {
  auto screen = showOnNavigation();
  auto detail = std::make_shared<ui::ViewController>();
  ASSERT_TRUE(DetailPush::push(*screen, detail));
  // Gives the push time to finish before the number is recorded and the detail screen is popped.
  processEvents(400);
  // Recorded while the screen is covered, so the table has to pick it up when the screen comes
  // back.
  screen->rememberNumber("4711");
  nav->popViewController(false);
  processEvents();
  EXPECT_EQ(nav->topViewController(), screen);
  auto cell = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->text(), "4711");
  EXPECT_EQ(screen->hirstyTableView->frame().maxY(), screen->view()->bounds().height());
}

TEST_F(QueryScreenTest, WithoutItsSearchButtonTheBlockStartsAtTheTop) {
  // Hands over empty weak pointers for both the button and the field. With nothing to sit under,
  // the labels start at 10 and are 40 high, so the table starts at 50.
  class Bare : public QueryScreen {
   public:
    Bare() : QueryScreen("cxh") {}
    void viewDidLoad() override {
      QueryScreen::viewDidLoad();
      layOutRecentQueryHeader(std::weak_ptr<ui::View>(), std::weak_ptr<ui::TextField>());
    }
  };
  RecentQueryList("cxh").remember("X");
  auto screen = std::make_shared<Bare>();
  show(screen);
  ASSERT_TRUE(screen->hirstyTableView);
  EXPECT_EQ(screen->hirstyTableView->frame().y(), 50);
  auto cell = screen->hirstyTableView->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  tap(cell);  // no number field: nothing to fill, and no crash
  EXPECT_EQ(screen->hirstyArray.size(), 1u);
}

}  // namespace
