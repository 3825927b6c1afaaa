/*
 * Holds the one Screen object, created on the first call.
 */
#include "platform/ui/screen.h"

namespace ui {

Screen& Screen::main() {
  static Screen screen;
  return screen;
}

}  // namespace ui
