#pragma once
// Closes the keyboard: each field, in the order given, resigns first
// responder. Fields that are gone are skipped.
#include <initializer_list>
#include <memory>

#include "platform/ui/text_field.h"

void resignInOrder(std::initializer_list<std::weak_ptr<ui::TextField>> fields);
