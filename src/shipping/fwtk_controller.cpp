/*
 * Registers the terms page and switches off automatic scroll view insets when it loads.
 */
#include "shipping/fwtk_controller.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(FwtkController)

void FwtkController::viewDidLoad() {
  ViewController::viewDidLoad();
  setAutomaticallyAdjustsScrollViewInsets(false);
}
