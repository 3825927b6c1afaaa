// Characters that the system font lacks come from the fallback fonts: an
// emoji typed into a field shows in colour, not as an empty box.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QWidget>

#include "platform/ui/text_field.h"
#include "support/ui_test.h"

namespace {

class FontFallbackTest : public testsupport::UiTest {};

// Pixels of strong colour: an empty box or plain text has none.
int colourfulPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 80) ++count;
    }
  return count;
}

TEST_F(FontFallbackTest, AnEmojiTypedIntoAFieldShowsInColour) {
  auto screen = std::make_shared<ui::View>(ui::Rect(0, 20, 375, 647));
  screen->setBackgroundColor(ui::Color::white());
  auto field = std::make_shared<ui::TextField>(ui::Rect(20, 100, 335, 40));
  field->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  screen->addSubview(field);
  show(screen);
  // Typed as an input method types it: the text is committed into the field.
  field->becomeFirstResponder();
  QInputMethodEvent typing;
  typing.setCommitString(QString::fromStdString("货票 \U0001F682\U0001F69A"));
  QCoreApplication::sendEvent(field->qwidget(), &typing);
  processEvents();
  EXPECT_EQ(field->text(), "货票 \U0001F682\U0001F69A");
  screenshot("text_field_emoji");
  EXPECT_GT(colourfulPixels(field->qwidget()->grab().toImage()), 40);
}

}  // namespace
