/*
 * Binds the action name "checkUpdate:" to the method that writes the console line.
 */
#include "shell/check_controller.h"

#include "platform/base/console.h"
#include "platform/ui/class_registry.h"

UI_REGISTER_CLASS(CheckController, .action("checkUpdate:", &CheckController::checkUpdate))

void CheckController::checkUpdate(ui::Sender) { base::console("检查更新"); }
