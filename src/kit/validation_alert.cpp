/*
 * Splits the alert's fixed parts from its message. Call setUp once per alert, as each call adds
 * both buttons.
 */
#include "kit/validation_alert.h"

void ValidationAlert::setUp(ui::AlertView& alert, const std::shared_ptr<ui::AlertViewDelegate>& delegate) {
  alert.setTitle(kTitle);
  alert.addButtonWithTitle(kCancel);
  alert.addButtonWithTitle(kConfirm);
  // Index 0 is the cancel button because it was added first.
  alert.setCancelButtonIndex(0);
  alert.setDelegate(delegate);
}

void ValidationAlert::show(ui::AlertView& alert, const std::string& message) {
  alert.setMessage(message);
  alert.show();
}
