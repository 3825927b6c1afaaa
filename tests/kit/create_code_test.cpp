// The local verification code: its digits, its picture and its check.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "kit/create_code.h"
#include "platform/ui/image_context.h"
#include "platform/ui/image_view.h"
#include "support/ui_test.h"

namespace {

// Random sources that hand out scripted values in order and count the draws.
struct ScriptedSources {
  // One entry is needed for each digit drawn: front() on an empty deque is undefined behaviour,
  // whereas running out of values makes at() throw.
  std::deque<long> digits;
  std::vector<std::uint32_t> values;
  std::size_t next = 0;
  int digitDraws = 0;

  // Both functions capture this, so the object must outlive the CreateCode built from it and must
  // not be moved or copied away in between.
  CreateCode::RandomSources sources() {
    return {[this] {
              ++digitDraws;
              long d = digits.front();
              digits.pop_front();
              return d;
            },
            [this] { return values.at(next++); }};
  }
};

// Takes the low byte of three draws in a row as red, green and blue. Dividing by 256 rather than
// 255 keeps each part below 1.
ui::Color componentsOf(const std::vector<std::uint32_t>& v, std::size_t i) {
  return ui::Color::rgba((v[i] & 0xFF) / 256.0, (v[i + 1] & 0xFF) / 256.0, (v[i + 2] & 0xFF) / 256.0, 1);
}

struct Line {
  ui::Color color;
  ui::Point from, to;
};

// The picture a code should give, drawn step by step from literal values.
ui::ImagePtr referencePicture(ui::Size size, const std::string& code, ui::Color text,
                              const std::vector<ui::Point>& at, const std::vector<Line>& lines) {
  // Digits come first and lines after them, so a line covers a digit where they cross; swapping
  // the two loops would change pixels. The font stays at 40 points whatever fontSize the code
  // object has.
  ui::ImageContext c(size);
  for (std::size_t i = 0; i < code.size(); ++i)
    c.drawString(code.substr(i, 1), at[i], ui::Font::systemFont(40), text);
  c.setLineWidth(1.0);
  for (const auto& l : lines) {
    c.setStrokeColor(l.color);
    c.moveTo(l.from);
    c.addLineTo(l.to);
    c.strokePath();
  }
  return c.image();
}

// An ASSERT in here leaves only this helper, not the calling test. Differing pixels are counted,
// so a wrong picture gives one failure with a number instead of thousands.
void expectSamePixels(const ui::ImagePtr& actual, const ui::ImagePtr& expected) {
  ASSERT_TRUE(actual && expected);
  ASSERT_EQ(actual->size(), expected->size());
  int differing = 0;
  for (int y = 0; y < static_cast<int>(actual->size().height); ++y)
    for (int x = 0; x < static_cast<int>(actual->size().width); ++x) {
      auto a = actual->pixelAt(x, y), e = expected->pixelAt(x, y);
      if (a.r != e.r || a.g != e.g || a.b != e.b || a.a != e.a) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

// Frame and picture get the same size, so these tests do not depend on which of the two is used.
std::shared_ptr<ui::ImageView> codeView(ui::Size picture) {
  auto view = std::make_shared<ui::ImageView>(ui::Rect(0, 0, picture.width, picture.height));
  view->setImage(ui::Image::blank(picture));
  return view;
}

// Zero-valued draws for everything but the ones a test cares about.
std::vector<std::uint32_t> zeros() { return std::vector<std::uint32_t>(42, 0); }

class CreateCodeTest : public testsupport::UiTest {};

// The draws have fixed places: 0 to 2 background, 3 to 5 text colour, 6 to 13 digit positions as x
// and y pairs, and from 14 on seven for each line.
TEST_F(CreateCodeTest, DrawsFromTheSourcesInTheirOrder) {
  ScriptedSources s;
  // Only the last decimal digit counts: 13, 27, 30 and 2147483647 give 3, 7, 0 and 7.
  s.digits = {13, 27, 30, 2147483647};
  // Unsigned arithmetic wraps by definition, so the values are the same on every run.
  for (std::uint32_t k = 0; k < 42; ++k) s.values.push_back(1000003u * k + 0x9E3779B9u * (k % 5) + 77u * k);
  CreateCode yzm(s.sources());
  auto view = codeView({100, 40});

  auto picture = yzm.drawCode(*view);

  EXPECT_EQ(yzm.changeString(), "3707");
  EXPECT_EQ(s.digitDraws, 4);
  EXPECT_EQ(s.next, 42u) << "3 background + 3 text + 8 positions + 4 x (3 colour + 4 ends)";
  const auto& v = s.values;
  EXPECT_EQ(view->backgroundColor(), componentsOf(v, 0));
  std::vector<ui::Point> at;
  // On 100 x 40 each digit owns a quarter 25 wide. Taking 14 off leaves x offsets below 11 and y
  // below 26. A 32-bit value fits a double exactly, so fmod loses nothing.
  for (int i = 0; i < 4; ++i)
    at.push_back({std::fmod(double(v[6 + 2 * i]), 25.0 - 14) + i * 25.0, std::fmod(double(v[7 + 2 * i]), 40.0 - 14)});
  std::vector<Line> lines;
  // Line j starts at draw 14 + 7j, that is 14, 21, 28 and 35, so the last one read is 41.
  for (std::size_t j = 0; j < 4; ++j) {
    std::size_t b = 14 + 7 * j;
    lines.push_back({componentsOf(v, b), {std::fmod(double(v[b + 3]), 100.0), std::fmod(double(v[b + 4]), 40.0)},
                     {std::fmod(double(v[b + 5]), 100.0), std::fmod(double(v[b + 6]), 40.0)}});
  }
  expectSamePixels(picture, referencePicture({100, 40}, "3707", componentsOf(v, 3), at, lines));
}

// Digits count from zero here, so digit 2 is the third; its draws are 6 + 2 x 2 = 10 for x and 11
// for y.
TEST_F(CreateCodeTest, DigitTwoStartsInItsQuarterWithinTheMargins) {
  // On 100 x 40 with fontSize 14: x = 50 + (r mod 11), y = r mod 26. With a
  // fontSize of 20 written before the picture: x = 50 + (r mod 5), y = r mod 20.
  struct Case {
    std::uint32_t rx, ry;
    double x, y;
    double writtenFontSize = 0;  // 0: the size read at construction, 14
  };
  // Worked case: 4294967295 leaves 3 when divided by 11 and 21 by 26, hence 53 and 21. With a
  // margin of 20 it leaves 0 and 15, hence 50 and 15.
  for (Case c : {Case{0, 0, 50, 0}, Case{10, 25, 60, 25}, Case{11, 26, 50, 0}, Case{4294967295u, 4294967295u, 53, 21},
                 Case{9, 27, 54, 7, 20}, Case{4294967295u, 4294967295u, 50, 15, 20}}) {
    SCOPED_TRACE(std::to_string(c.rx) + "," + std::to_string(c.ry) + " margin " + std::to_string(c.writtenFontSize));
    ScriptedSources s;
    s.digits = {1, 2, 3, 4};
    s.values = zeros();
    s.values[10] = c.rx;
    s.values[11] = c.ry;
    s.values[3] = 200;  // a visible text colour
    CreateCode yzm(s.sources());
    auto view = codeView({100, 40});
    ASSERT_DOUBLE_EQ(yzm.fontSize(), 14);
    if (c.writtenFontSize > 0) {
      // The written size changes only the margin: the expected picture still has its digits at 40
      // points.
      yzm.setFontSize(c.writtenFontSize);
      ASSERT_DOUBLE_EQ(yzm.fontSize(), c.writtenFontSize);
    }
    auto picture = yzm.drawCode(*view);
    // Zero draws make four black lines that start and end at the origin. They are drawn in the
    // reference too, so any mark they leave matches.
    std::vector<Line> dots(4, Line{ui::Color::rgba(0, 0, 0, 1), {0, 0}, {0, 0}});
    expectSamePixels(picture, referencePicture({100, 40}, "1234", ui::Color::rgba(200 / 256.0, 0, 0, 1),
                                               {{0, 0}, {25, 0}, {c.x, c.y}, {75, 0}}, dots));
  }
}

// Multiples of 1/256 are exact in a double, so the comparison with floor needs no tolerance.
TEST_F(CreateCodeTest, EveryColourComponentIsAMultipleOfOneIn256BelowOne) {
  CreateCode yzm;
  for (int i = 0; i < 200; ++i) {
    ui::Color c = yzm.randomColor();
    for (double part : {c.r, c.g, c.b}) {
      EXPECT_GE(part, 0);
      EXPECT_LT(part, 1);
      EXPECT_EQ(part * 256, std::floor(part * 256));
    }
    EXPECT_EQ(c.a, 1);
  }
  ScriptedSources s;
  // The low bytes are 255, 0 and 128; the higher bits of the second value must not reach the
  // colour.
  s.values = {0xFFFFFFFF, 0x12345600, 0x80};
  EXPECT_EQ(CreateCode(s.sources()).randomColor(), ui::Color::rgba(255 / 256.0, 0, 128 / 256.0, 1));
}

TEST_F(CreateCodeTest, LaterPicturesKeepTheSizeOfTheFirst) {
  CreateCode yzm;
  // The second size does not divide evenly by 4, so any rounding to quarters would show as a
  // changed size.
  for (ui::Size first : {ui::Size{100, 40}, ui::Size{123, 37}}) {
    auto view = codeView(first);
    view->setImage(yzm.drawCode(*view));
    ui::Color firstBackground = view->backgroundColor();
    std::string firstCode = yzm.changeString();
    view->setImage(yzm.drawCode(*view));
    EXPECT_EQ(view->image()->size(), first);
    ASSERT_EQ(yzm.changeString().size(), 4u);
    for (char ch : yzm.changeString()) EXPECT_TRUE(ch >= '0' && ch <= '9');
    // Either the code or the background may repeat by chance, so only a repeat of both counts as a
    // failure.
    EXPECT_FALSE(firstCode == yzm.changeString() && firstBackground == view->backgroundColor());
  }
}

// The size comes from the picture, then from the bounds, then from the default of 100 x 40. A
// picture with zero width counts as unusable even though its height is 40.
TEST_F(CreateCodeTest, WithoutAUsablePictureDrawsOnTheBoundsOrTheDefaultSize) {
  CreateCode yzm;
  auto sized = std::make_shared<ui::ImageView>(ui::Rect(0, 0, 90, 30));
  EXPECT_EQ(yzm.drawCode(*sized)->size(), (ui::Size{90, 30}));
  sized->setImage(ui::Image::blank({0, 40}));
  EXPECT_EQ(yzm.drawCode(*sized)->size(), (ui::Size{90, 30}));
  ui::ImageView bare;
  EXPECT_EQ(bare.image(), nullptr);
  EXPECT_EQ(yzm.drawCode(bare)->size(), (ui::Size{100, 40}));
}

TEST_F(CreateCodeTest, WithNoRoomLeftTheDigitsStartAtTheQuarterEdgesAndTheTop) {
  // 56 x 14: w / 4 - 14 = 0 and h - 14 = 0.
  ScriptedSources s;
  s.digits = {5, 6, 7, 8};
  s.values = zeros();
  // Large draws prove that they are ignored here: a remainder by zero would be NaN, not the
  // expected 0.
  for (std::size_t i = 6; i < 14; ++i) s.values[i] = 123456789;
  s.values[4] = 255;
  CreateCode yzm(s.sources());
  auto view = codeView({56, 14});
  auto picture = yzm.drawCode(*view);
  std::vector<Line> dots(4, Line{ui::Color::rgba(0, 0, 0, 1), {0, 0}, {0, 0}});
  expectSamePixels(picture, referencePicture({56, 14}, "5678", ui::Color::rgba(0, 255 / 256.0, 0, 1),
                                             {{0, 0}, {14, 0}, {28, 0}, {42, 0}}, dots));
}

TEST_F(CreateCodeTest, ChecksExactlyTheCurrentCode) {
  CreateCode yzm;
  EXPECT_EQ(yzm.changeString(), "");
  EXPECT_TRUE(yzm.checkCode(""));
  auto view = codeView({100, 40});
  yzm.drawCode(*view);
  std::string before = yzm.changeString();
  // Codes are random and may repeat, so drawing goes on until the code differs; otherwise the
  // check that the old code is refused could fail by chance.
  do yzm.drawCode(*view);
  while (yzm.changeString() == before);
  std::string code = yzm.changeString();

  EXPECT_TRUE(yzm.checkCode(code));
  EXPECT_TRUE(yzm.checkCode(code)) << "asking twice gives the same answer";
  EXPECT_FALSE(yzm.checkCode(code + " "));
  EXPECT_FALSE(yzm.checkCode(code.substr(0, 3)));
  EXPECT_FALSE(yzm.checkCode(before));
}

// POSIX gives random() the same start without a seed as with srandom(1). The second call rewinds
// the sequence after the expected digits have used it, and would be needed again after any other
// draw.
TEST_F(CreateCodeTest, TheCodeSequenceIsTheUnseededLibrarySequence) {
  // random() is never seeded: the digits are those of the library's default
  // sequence, taken in order.
  ::srandom(1);
  std::string expected;
  for (int i = 0; i < 4; ++i) expected += static_cast<char>('0' + ::random() % 10);
  ::srandom(1);
  CreateCode yzm;
  yzm.changeCode();
  EXPECT_EQ(yzm.changeString(), expected);
}

TEST_F(CreateCodeTest, Screenshot) {
  auto screen = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 647));
  screen->setBackgroundColor(ui::Color::white());
  CreateCode yzm;
  std::vector<std::shared_ptr<ui::ImageView>> views;
  for (int i = 0; i < 3; ++i) {
    auto view = std::make_shared<ui::ImageView>(ui::Rect(20, 40 + i * 60.0, 100, 40));
    view->setImage(ui::Image::named("code_placeholder"));
    // Covers a missing placeholder, so that the first drawing still starts from a picture of 100 x
    // 40.
    if (!view->image()) view->setImage(ui::Image::blank({100, 40}));
    view->setImage(yzm.drawCode(*view));
    screen->addSubview(view);
    views.push_back(view);
  }
  // Here the frame is three times the size of the picture, to show a small code picture in a large
  // view.
  auto large = std::make_shared<ui::ImageView>(ui::Rect(20, 240, 300, 120));
  large->setImage(ui::Image::blank({100, 40}));
  large->setImage(yzm.drawCode(*large));
  screen->addSubview(large);
  show(screen);
  EXPECT_EQ(views[0]->image()->size(), (ui::Size{100, 40}));
  screenshot("code_image");
}

}  // namespace
