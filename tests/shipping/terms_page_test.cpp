// The terms page: its text fits its labels, reads in order, and the user can
// scroll it to its end.
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "shipping/fwtk_controller.h"
#include "support/standin_screen_test.h"

namespace {

// Fixture for one shown terms scene. SetUp digs the scroll view out of the controller's subviews,
// then the labels out of the scroll view, and the tests only read these members. The fatal
// assertions stop a test before it would use a null pointer.
class TermsPageTest : public testsupport::StandinScreenTest {
 protected:
  void SetUp() override {
    StandinScreenTest::SetUp();
    terms = showScene<FwtkController>("One", "fwtk");
    ASSERT_TRUE(terms);
    // Views are picked by type, so a second scroll view would replace the first. The labels keep
    // subview order, which the tests below take as reading order.
    for (const auto& v : terms->view()->subviews())
      if (auto s = std::dynamic_pointer_cast<ui::ScrollView>(v)) scroll = s;
    ASSERT_TRUE(scroll);
    for (const auto& v : scroll->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) labels.push_back(l);
  }
  std::shared_ptr<FwtkController> terms;
  ui::ScrollViewPtr scroll;
  std::vector<ui::LabelPtr> labels;
};

TEST_F(TermsPageTest, TheScrollViewLiesBelowTheBarAndIsNotInset) {
  EXPECT_FALSE(terms->automaticallyAdjustsScrollViewInsets());
  EXPECT_EQ(scroll->frame(), (ui::Rect(0, 64, 375, 603))) << "from under the bar to the bottom edge";
  EXPECT_EQ(scroll->contentInset(), ui::EdgeInsets{});
  EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "服务条款");
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_GE(labels.size(), 10u);
  EXPECT_EQ(labels.front()->text(), "VelmoKarvo发货服务条款");
  EXPECT_TRUE(testsupport::findView(scroll, "一、服务内容"));
  EXPECT_TRUE(testsupport::findView(scroll, "七、其他"));
}

TEST_F(TermsPageTest, EveryTextFitsItsLabelAndTheLabelsFollowEachOther) {
  double bottom = 0;
  for (const auto& label : labels) {
    const ui::Rect f = label->frame();
    std::string shown;
    // The lines are joined without a separator, so one cut-off or dropped character makes the
    // comparison fail.
    for (const auto& line : label->shownLines()) shown += line;
    EXPECT_EQ(shown, label->text()) << "the whole text is shown";
    EXPECT_GE(f.x(), 15);
    EXPECT_LE(f.maxX(), 360) << "margins on both sides";
    EXPECT_GE(f.y(), bottom) << label->text() << " overlaps the text before it";
    bottom = f.maxY();
  }
  EXPECT_GE(scroll->contentSize().height, bottom + 10) << "room below the last paragraph";
  EXPECT_EQ(scroll->contentSize().width, 375) << "no sideways scrolling";
}

TEST_F(TermsPageTest, TheUserCanScrollToTheEnd) {
  screenshot("terms_top");
  const ui::LabelPtr last = labels.back();
  // Each drag moves 400 points up. The limit of 12 ends the loop even if the view never scrolls.
  for (int i = 0; i < 12 && scroll->contentOffset().y < scroll->maximumContentOffset().y; ++i) {
    drag(scroll, {187, 500}, {187, 100}, 10);
    waitUntil([&] { return !scroll->isDecelerating(); }, 3000);
  }
  // With a maximum of 0 the loop never runs and the next check would hold trivially.
  ASSERT_GT(scroll->maximumContentOffset().y, 0) << "the terms are longer than the screen";
  EXPECT_EQ(scroll->contentOffset().y, scroll->maximumContentOffset().y);
  // Comparing label frames with the bounds relies on the bounds moving with the content offset.
  const ui::Rect visible = scroll->bounds();
  EXPECT_GE(last->frame().y(), visible.y());
  EXPECT_LE(last->frame().maxY(), visible.maxY()) << "the last paragraph is in sight";
  screenshot("terms_end");
}

}  // namespace
