// Labels: a text longer than the frame loses its tail to an ellipsis on the
// last line that fits, and no line is drawn cut through by the frame's edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/ui/label.h"
#include "support/ui_test.h"

namespace {

// Checks which lines a label shows for a given frame, line limit and break mode, and how they are
// drawn. Two tests read shownLines(), which gives the text after wrapping and cutting; the last
// renders the label and looks for dark pixels in its top and bottom rows. The long message
// overflows every frame it is put in, and a line cut with an ellipsis has to end in the second
// constant. Cutting affects only what is shown: text() keeps returning the full string.
const std::string kLongMessage = "货物已在郑州北站完成编组作业，随后由本务机车牵引发往武汉北站，预计于次日清晨到达并办理交付手续";
const std::string kEllipsis = "\u2026";

bool endsWith(const std::string& s, const std::string& tail) {
  // The size check comes first because the sizes are unsigned: with a shorter s the subtraction
  // would wrap round to a huge position.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class LabelTest : public testsupport::UiTest {};

struct LabelCase {
  const char* name;
  ui::Rect frame;
  // Zero means no limit, so the height of the frame alone decides how many lines show.
  int numberOfLines;
  ui::LineBreakMode mode;
  std::string text;
  std::size_t lines;
  bool ellipsis;
};

TEST_F(LabelTest, TheLastVisibleLineEndsInAnEllipsisWhenTextIsLeftOut) {
  // At font size 15 a height of 40 holds two lines and 20 or 22 holds one. The smaller of that
  // number and the limit counts: a limit of 3 in a height of 22 gives one line. The text with a
  // line break is narrow enough, yet it gets an ellipsis because its second line is left out.
  const LabelCase cases[] = {
      {"one line", {0, 0, 150, 20}, 1, ui::LineBreakMode::TruncatingTail, kLongMessage, 1, true},
      {"two lines", {0, 0, 315, 40}, 2, ui::LineBreakMode::TruncatingTail, kLongMessage, 2, true},
      {"no limit, the height cuts", {0, 0, 315, 40}, 0, ui::LineBreakMode::TruncatingTail, kLongMessage, 2, true},
      {"more lines allowed than fit", {0, 0, 150, 22}, 3, ui::LineBreakMode::TruncatingTail, kLongMessage, 1, true},
      {"a line break past the limit", {0, 0, 315, 20}, 1, ui::LineBreakMode::TruncatingTail, "到达\n交付", 1, true},
      {"it fits", {0, 0, 315, 40}, 2, ui::LineBreakMode::TruncatingTail, "货物已到达", 1, false},
      {"clipping has no ellipsis", {0, 0, 315, 40}, 2, ui::LineBreakMode::Clipping, kLongMessage, 2, false},
  };
  for (const LabelCase& c : cases) {
    auto label = std::make_shared<ui::Label>(c.frame);
    label->setFont(ui::Font::systemFont(15));
    label->setNumberOfLines(c.numberOfLines);
    label->setLineBreakMode(c.mode);
    label->setText(c.text);
    const auto lines = label->shownLines();
    // Has to be fatal: lines.back() below needs at least one line.
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    EXPECT_EQ(endsWith(lines.back(), kEllipsis), c.ellipsis) << c.name << ": " << lines.back();
    // Where nothing was cut, wrapping must not lose a character. Clipping is excluded because it
    // drops text without marking it.
    if (!c.ellipsis && c.mode == ui::LineBreakMode::TruncatingTail) {
      std::string joined;
      for (const auto& line : lines) joined += line;
      EXPECT_EQ(joined, c.text) << c.name;
    }
    EXPECT_EQ(label->text(), c.text) << "the text itself stays whole";
  }
}

TEST_F(LabelTest, EachLineBreakPairMakesOneBreak) {
  // A \n and a \r side by side count as one break in either order, while the same character twice
  // makes two. Pairs are taken from the left: in \n\r\n the first two form one break and the last
  // \n another, which leaves one empty line between.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"报告站：昆明东\n\r报告时间：12:00", {"报告站：昆明东", "报告时间：12:00"}},
      {"甲\r\n乙", {"甲", "乙"}},
      {"甲\r乙\n丙", {"甲", "乙", "丙"}},
      {"甲\n\n乙", {"甲", "", "乙"}},
      {"甲\n\r\n乙", {"甲", "", "乙"}},
  };
  for (const auto& [text, expected] : cases) {
    auto label = std::make_shared<ui::Label>(ui::Rect(0, 0, 315, 200));
    label->setNumberOfLines(0);
    label->setText(text);
    EXPECT_EQ(label->shownLines(), expected) << text;
  }
}

// Ink in the top or bottom pixel row means a line was cut by the frame: the
// part that did not fit would have been drawn outside it.
bool inkOnRow(const QImage& image, int y) {
  // Ink is a pixel that is more than half opaque and dark. The text colour of 0.2 is a grey of
  // about 51, well under 160, while transparent background fails the alpha test.
  for (int x = 0; x < image.width(); ++x)
    if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 160) return true;
  return false;
}

TEST_F(LabelTest, ALongTimelineMessageStaysInsideItsFrame) {
  auto row = std::make_shared<ui::View>(ui::Rect(0, 100, 375, 72));
  row->setBackgroundColor(ui::Color::white());
  // The label ends at 28 + 40 = 68, inside the row's height of 72, so the row does not cut it.
  auto des = std::make_shared<ui::Label>(ui::Rect(45, 28, 315, 40));
  des->setFont(ui::Font::systemFont(15));
  des->setTextColor(ui::Color::rgba(0.2, 0.2, 0.2, 1));
  des->setNumberOfLines(2);
  des->setText(kLongMessage);
  row->addSubview(des);
  show(row);
  screenshot("label_truncated_timeline_message");

  const QImage image = des->qwidget()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_FALSE(inkOnRow(image, 0));
  EXPECT_FALSE(inkOnRow(image, image.height() - 1));
  // A label that draws nothing would pass both edge checks, so some ink has to be found as well.
  bool anyInk = false;
  for (int y = 0; y < image.height() && !anyInk; ++y) anyInk = inkOnRow(image, y);
  EXPECT_TRUE(anyInk) << "the text is drawn";
}

}  // namespace
