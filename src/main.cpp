// The process entry: hands over to the platform's application main with the
// app's delegate.
#include "shell/app_delegate.h"

int main(int argc, char** argv) {
  return ui::applicationMain(argc, argv, [] { return std::make_shared<AppDelegate>(); });
}
