#pragma once
// Reading a text field the way the query screens check it: the text trimmed
// of white space at both ends (tab and the Unicode space characters, the
// ideographic space included; line breaks stay). A missing field reads as "",
// and an empty result counts as missing.
#include <memory>
#include <string>

#include "platform/ui/text_field.h"

std::string readField(const std::weak_ptr<ui::TextField>& field);
