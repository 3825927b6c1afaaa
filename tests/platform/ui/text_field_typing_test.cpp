// Typing into a text field as a user would: key presses for plain characters,
// an input method's commits for Chinese, combining marks and emoji.
#include <gtest/gtest.h>

#include "platform/ui/text_field.h"
#include "support/ui_test.h"

namespace {

class TextFieldTypingTest : public testsupport::UiTest {};

TEST_F(TextFieldTypingTest, EveryKindOfCharacterArrivesInOrder) {
  auto field = std::make_shared<ui::TextField>(ui::Rect(20, 100, 300, 36));
  show(std::static_pointer_cast<ui::View>(field));
  for (const std::string text : {"3301880011", "昆明东 3号", "VKRe\u0301U 12", "货 \U0001F682 ok", "é"}) {
    type(field, text);
    EXPECT_EQ(field->text(), text);
  }
}

}  // namespace
