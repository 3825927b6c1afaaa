/*
 * Adds one label to the view when it loads, its width taken from the main screen: a width of 320
 * gives a label of 310, with 5 free on each side.
 */
#include "shell/about_view_controller.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

UI_REGISTER_CLASS(AboutViewController)

void AboutViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  double screenWidth = ui::Screen::main().bounds().width();
  auto label = std::make_shared<ui::Label>(ui::Rect(5, 100, screenWidth - 10, 70));
  label->setLineBreakMode(ui::LineBreakMode::WordWrapping);
  label->setNumberOfLines(0);
  label->setText(kAboutText);
  view()->addSubview(label);
}
