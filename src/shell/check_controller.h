#pragma once
// The settings page; its button checks for updates, which so far only
// writes a console line.
#include "platform/ui/view_controller.h"

class CheckController : public ui::ViewController {
 public:
  void checkUpdate(ui::Sender sender);
};
