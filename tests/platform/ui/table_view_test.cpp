// Tables: heights and header views from the delegate, grouped sections,
// selection, taps, reuse of cells, registration by class and by nib, and
// the names rows get for accessibility.
#include <QWidget>

#include "platform/ui/label.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_controller.h"
#include "support/ui_test.h"

namespace {

using testsupport::UiTest;
using ui::IndexPath;

// Shows tables fed by one Rows object, which is data source and delegate at once, and checks the
// geometry, cells and selection that the table derives from it. A test fills in the fields of rows
// first and then calls makeTable(), which connects the two and puts the table on screen. The text
// of a row encodes its section and row, so a reused cell that kept its old content shows up as a
// mismatch. The last test does without Rows: there a table view controller is the data source of
// its own table.
std::string rowText(IndexPath p) { return "行 " + std::to_string(p.section) + "-" + std::to_string(p.row); }

// Sections of given lengths; heights from functions when set.
struct Rows : ui::TableViewDataSource, ui::TableViewDelegate {
  // One entry for each section, holding its number of rows: {4, 0, 2} means three sections with an
  // empty one in the middle.
  std::vector<int> rows = {20};
  std::function<double(IndexPath)> rowHeight;
  std::function<double(int)> headerHeight;
  bool headerViews = false;
  std::vector<IndexPath> selected;
  // Counts requests, not cells: a cell that is reused for another row counts again.
  int cellRequests = 0;

  int numberOfSectionsInTableView(ui::TableView&) override { return static_cast<int>(rows.size()); }
  // The index is not checked, so section has to stay below the count that
  // numberOfSectionsInTableView() returns.
  int numberOfRowsInSection(ui::TableView&, int section) override { return rows[static_cast<std::size_t>(section)]; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, IndexPath p) override {
    ++cellRequests;
    // This form of dequeue gives a cell even for an unregistered identifier, as a test below
    // shows, so the result is used without a null check. The text has to be set on every request,
    // because a reused cell still carries that of its former row.
    auto cell = table.dequeueReusableCell("row", p);
    cell->textLabel()->setText(rowText(p));
    return cell;
  }
  double heightForRowAtIndexPath(ui::TableView& table, IndexPath p) override {
    // An empty function falls back to the base class, and with it the table's own rowHeight
    // applies.
    return rowHeight ? rowHeight(p) : TableViewDelegate::heightForRowAtIndexPath(table, p);
  }
  double heightForHeaderInSection(ui::TableView& table, int s) override {
    return headerHeight ? headerHeight(s) : TableViewDelegate::heightForHeaderInSection(table, s);
  }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int s) override {
    if (!headerViews) return nullptr;
    auto l = std::make_shared<ui::Label>();
    l->setText("头 " + std::to_string(s));
    return l;
  }
  void didSelectRowAtIndexPath(ui::TableView&, IndexPath p) override { selected.push_back(p); }
};

class TableViewTest : public UiTest {
 protected:
  std::shared_ptr<ui::TableView> makeTable(ui::TableViewStyle style = ui::TableViewStyle::Plain, double height = 600) {
    auto t = std::make_shared<ui::TableView>(ui::Rect(0, 20, 375, height), style);
    // This must be the identifier that cellForRowAtIndexPath() dequeues; it is registered before
    // show(), so the first cells on screen are already of this class.
    t->registerClass<ui::TableViewCell>("row");
    t->setDataSource(rows);
    t->setDelegate(rows);
    show(t);
    return t;
  }
  // GoogleTest builds a new fixture for each test, so settings made here do not carry over to the
  // next one.
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
};

TEST_F(TableViewTest, RowHeightsComeFromTheDelegate) {
  rows->rows = {3};
  // Rows of 30, 40 and 50 start at 0, 30 and 70 and add up to a content height of 120.
  rows->rowHeight = [](IndexPath p) { return 30.0 + 10 * p.row; };
  auto t = makeTable();
  EXPECT_EQ(t->rectForRowAtIndexPath({0, 0}), ui::Rect(0, 0, 375, 30));
  EXPECT_EQ(t->rectForRowAtIndexPath({0, 1}), ui::Rect(0, 30, 375, 40));
  EXPECT_EQ(t->rectForRowAtIndexPath({0, 2}), ui::Rect(0, 70, 375, 50));
  EXPECT_DOUBLE_EQ(t->contentSize().height, 120);
  for (auto& cell : t->visibleCells()) EXPECT_EQ(cell->frame(), t->rectForRowAtIndexPath(*t->indexPathForCell(*cell)));
  // Without a delegate height the table's rowHeight counts.
  rows->rowHeight = nullptr;
  t->setRowHeight(50);
  // The heights were taken from the function that is now gone; after the reload row 2 starts at 2
  // * 50 = 100.
  t->reloadData();
  EXPECT_EQ(t->rectForRowAtIndexPath({0, 2}), ui::Rect(0, 100, 375, 50));
}

TEST_F(TableViewTest, GroupedSectionsOfFourNoneAndTwoRowsWithTheirHeaders) {
  rows->rows = {4, 0, 2};
  rows->headerHeight = [](int s) { return 20.0 + 10 * s; };
  rows->headerViews = true;
  auto t = makeTable(ui::TableViewStyle::Grouped);
  ASSERT_EQ(t->numberOfSections(), 3);
  EXPECT_EQ(t->numberOfRowsInSection(0), 4);
  EXPECT_EQ(t->numberOfRowsInSection(1), 0);
  EXPECT_EQ(t->numberOfRowsInSection(2), 2);

  const double footer = 10;  // a grouped table's gap after each section
  // 20 for the header, 176 for four rows and 10 for the gap make 206. Section 1 has no rows but
  // still takes up its header and gap, so section 2 starts at 206 + 30 + 10 = 246 and its first
  // row at 286.
  double section1 = 20 + 4 * 44 + footer;
  double section2 = section1 + 30 + footer;
  EXPECT_EQ(t->rectForHeaderInSection(0), ui::Rect(0, 0, 375, 20));
  EXPECT_EQ(t->rectForHeaderInSection(1), ui::Rect(0, section1, 375, 30));
  EXPECT_EQ(t->rectForHeaderInSection(2), ui::Rect(0, section2, 375, 40));
  EXPECT_EQ(t->rectForRowAtIndexPath({2, 0}), ui::Rect(0, section2 + 40, 375, 44));

  auto paths = t->indexPathsForVisibleRows();
  // The last row ends at 246 + 40 + 88 = 374, well within the 600 of the view, so every row is
  // listed; the empty section adds no path.
  EXPECT_EQ(paths, (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1}}));
  for (int s = 0; s < 3; ++s) {
    auto header = std::dynamic_pointer_cast<ui::Label>(t->headerViewForSection(s));
    ASSERT_TRUE(header) << s;
    EXPECT_EQ(header->text(), "头 " + std::to_string(s));
    EXPECT_EQ(header->frame(), t->rectForHeaderInSection(s));
  }
}

TEST_F(TableViewTest, APlainTablesHeaderStaysAtTheTopWhileItsRowsAreInView) {
  rows->rows = {30, 30};
  rows->headerHeight = [](int) { return 30.0; };
  rows->headerViews = true;
  auto t = makeTable(ui::TableViewStyle::Plain, 300);
  t->setContentOffset({0, 400});
  // Frames are in content coordinates, so a header that stays at the top of the view has the
  // scroll offset as its y.
  EXPECT_DOUBLE_EQ(t->headerViewForSection(0)->frame().y(), 400);
  // At the end of its section the header is pushed up by the next one.
  double end = 30 + 30 * 44;
  // The section ends at 1350 and the offset is 1340. A header 30 high at 1340 would cover the next
  // one, so it moves up to 1320 and ends just where the next begins.
  t->setContentOffset({0, end - 10});
  EXPECT_DOUBLE_EQ(t->headerViewForSection(0)->frame().y(), end - 30);
  EXPECT_DOUBLE_EQ(t->headerViewForSection(1)->frame().y(), end);
}

TEST_F(TableViewTest, SelectingAndDeselectingRows) {
  rows->rows = {40};
  auto t = makeTable();
  t->selectRowAtIndexPath(IndexPath{0, 1}, false, ui::TableViewScrollPosition::None);
  EXPECT_EQ(t->indexPathForSelectedRow(), (IndexPath{0, 1}));
  auto first = t->cellForRowAtIndexPath({0, 1});
  EXPECT_TRUE(first->isSelected());

  t->selectRowAtIndexPath(IndexPath{0, 15}, true, ui::TableViewScrollPosition::Middle);
  // One row is selected at a time: choosing row 15 has to clear the cell of row 1 as well, which
  // the test still holds after the scroll.
  EXPECT_FALSE(first->isSelected());
  // Row 15 runs from 660 to 704 with its centre at 682; less half the view's height of 600 that
  // gives an offset of 382.
  EXPECT_DOUBLE_EQ(t->contentOffset().y, 15 * 44 + 22 - 300);
  EXPECT_TRUE(t->cellForRowAtIndexPath({0, 15})->isSelected());

  t->deselectRowAtIndexPath({0, 15}, true);
  EXPECT_FALSE(t->indexPathForSelectedRow());
  EXPECT_FALSE(t->cellForRowAtIndexPath({0, 15})->isSelected());
  // Selection from code does not reach the delegate.
  EXPECT_TRUE(rows->selected.empty());
}

TEST_F(TableViewTest, ATapSelectsTheRowAndTellsTheDelegateEachTime) {
  auto t = makeTable();
  auto cell = t->cellForRowAtIndexPath({0, 2});
  tap(cell);
  // The second tap hits a row that is already selected. It must neither switch the selection off
  // nor be kept from the delegate.
  tap(cell);
  EXPECT_EQ(rows->selected, (std::vector<IndexPath>{{0, 2}, {0, 2}}));
  EXPECT_EQ(t->indexPathForSelectedRow(), (IndexPath{0, 2}));
  EXPECT_TRUE(cell->isSelected());
  // A cell that selects nothing shows nothing.
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto custom = std::make_shared<ui::View>();
  cell->setSelectedBackgroundView(custom);
  // Both ways of not showing the view are accepted: never adding it, or adding it hidden.
  EXPECT_TRUE(custom->superview() == nullptr || custom->isHidden());
}

TEST_F(TableViewTest, OnlyTheVisibleRowsHaveCellsAndTheyAreReused) {
  rows->rows = {100000};
  // The counter is static and includes cells made by earlier tests, so only the difference from
  // here on means anything.
  long before = ui::ReusableCell::createdCount();
  auto t = makeTable(ui::TableViewStyle::Plain, 300);
  std::size_t visible = t->visibleCells().size();
  EXPECT_EQ(visible, 7u);  // 300 / 44, the last one cut
  EXPECT_EQ(ui::ReusableCell::createdCount() - before, 7);

  // Scroll through 2,000 rows in steps of a third of the view.
  std::size_t most = visible;
  // 880 steps of 100 cover 88000, which is 2,000 rows of 44. Off the row edges one more row fits:
  // at offset 100 the rows 2 to 9 are in view, eight instead of seven, which is why the largest
  // number is recorded on the way.
  for (int step = 1; step <= 880; ++step) {
    t->setContentOffset({0, step * 100.0});
    most = std::max(most, t->visibleCells().size());
  }
  EXPECT_LE(ui::ReusableCell::createdCount() - before, static_cast<long>(most + 2));
  // Shows that the rows passing by were really asked for, so the low number of created cells comes
  // from reuse.
  EXPECT_GT(rows->cellRequests, 2000);
  for (auto& cell : t->visibleCells()) {
    EXPECT_EQ(cell->textLabel()->text(), rowText(*t->indexPathForCell(*cell)));
    EXPECT_EQ(cell->superview().get(), t.get());
  }
}

TEST_F(TableViewTest, DequeueWithoutARegistrationGivesNoCellOrAPlainOne) {
  auto t = makeTable();
  // Without an index path the result can be null and callers have to check for it. With one, an
  // unknown identifier gives a plain cell, already placed at its row, and a line on the console.
  EXPECT_EQ(t->dequeueReusableCell("nothing"), nullptr);
  auto plain = t->dequeueReusableCell("nothing", {0, 3});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->reuseIdentifier(), "nothing");
  EXPECT_EQ(plain->frame(), t->rectForRowAtIndexPath({0, 3}));
  EXPECT_TRUE(consoleContains("table view: no cell is registered for the reuse identifier \"nothing\""));
}

TEST_F(TableViewTest, CellsFromANibReplaceAClassRegistration) {
  auto nib = ui::Nib::fromText("TestCell", R"({"class": "ui::TableViewCell", "frame": [0, 0, 375, 55],
    "subviews": [{"type": "label", "frame": [10, 5, 200, 20], "text": "来自 nib"}]})");
  auto t = makeTable();
  t->registerClass<ui::TableViewCell>("nibCell");
  // The order matters: both registrations use the same identifier, and the later one counts.
  t->registerNib(nib, "nibCell");
  auto cell = t->dequeueReusableCell("nibCell", {0, 4});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "nibCell");
  // The nib says 55 for the height, but the row's rectangle wins, so the cell ends up where the
  // table wants it.
  EXPECT_EQ(cell->frame(), t->rectForRowAtIndexPath({0, 4}));
  ASSERT_EQ(cell->contentView()->subviews().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(cell->contentView()->subviews()[0])->text(), "来自 nib");
}

TEST_F(TableViewTest, RowsAreNamedForAccessibility) {
  auto t = makeTable();
  auto cell = t->cellForRowAtIndexPath({0, 0});
  EXPECT_EQ(cell->accessibilityLabel(), rowText({0, 0}));
  // The name must also reach the Qt widget, since that is where assistive tools read it.
  EXPECT_EQ(cell->qwidget()->accessibleName().toStdString(), rowText({0, 0}));
  // A name the app gives stays, also when the cell shows another row.
  cell->setAccessibilityLabel("第一行");
  t->reloadData();
  for (auto& c : t->visibleCells()) {
    // The cell is looked up by its identity and not by its row, because after a reload it may
    // stand for another one.
    if (c == cell) {
      EXPECT_EQ(c->accessibilityLabel(), "第一行");
    }
  }
}

TEST_F(TableViewTest, TableViewControllerKeepsOrClearsTheSelectionOnAppearance) {
  struct Screen : ui::TableViewController {
    int numberOfRowsInSection(ui::TableView&, int) override { return 5; }
  };
  for (bool clears : {true, false}) {
    auto screen = std::make_shared<Screen>();
    screen->setClearsSelectionOnViewWillAppear(clears);
    auto table = screen->tableView();
    // The cast gives the address of the data source part of the controller, the same type that the
    // table hands back.
    EXPECT_EQ(table->dataSource().get(), static_cast<ui::TableViewDataSource*>(screen.get()));
    // Selected before the screen is shown, so that its appearance has something to clear or to
    // keep.
    table->selectRowAtIndexPath(IndexPath{0, 3}, false, ui::TableViewScrollPosition::None);
    show(screen);
    EXPECT_EQ(table->indexPathForSelectedRow().has_value(), !clears);
  }
}

}  // namespace
