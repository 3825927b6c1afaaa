/*
 * Trims only the returned text; the field goes on showing what was typed.
 */
#include "kit/input_reading.h"

#include "platform/base/text.h"

std::string readField(const std::weak_ptr<ui::TextField>& field) {
  auto f = field.lock();
  return f ? base::text::trim(f->text()) : std::string();
}
