/*
 * Locks one field at a time, so a missing field does not stop the later ones from resigning.
 */
#include "kit/keyboard_dismissal.h"

void resignInOrder(std::initializer_list<std::weak_ptr<ui::TextField>> fields) {
  for (const auto& weak : fields)
    if (auto field = weak.lock()) field->resignFirstResponder();
}
