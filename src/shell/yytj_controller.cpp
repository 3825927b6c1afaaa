/*
 * Registers the QR page's outlets and action by name and paints its background white once the view
 * has loaded.
 */
#include "shell/yytj_controller.h"

#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(YytjController,
                  .outlet("ermImg", &YytjController::ermImg)
                  .outlet("showText", &YytjController::showText)
                  .action("test:", &YytjController::test))

void YytjController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::white());
}
