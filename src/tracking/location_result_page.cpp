/*
 * Builds the page in code: the label exists from construction on, and is placed and filled when
 * the view loads.
 */
#include "tracking/location_result_page.h"

#include "platform/ui/font.h"

LocationResultPage::LocationResultPage() : resultLabel(std::make_shared<ui::Label>()) {}

void LocationResultPage::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  navigationItem().setTitle(kTitle);
  view()->setBackgroundColor(ui::Color::white());
  const ui::Rect bounds = view()->bounds();
  // On a view of 320 by 480 points this gives a label 300 wide that reaches from y -80 to 400.
  resultLabel->setFrame(ui::Rect(kSideInset, -kRaise, bounds.width() - 2 * kSideInset, bounds.height()));
  resultLabel->setNumberOfLines(0);
  view()->addSubview(resultLabel);
  resultLabel->setFont(ui::Font::systemFont(kFontSize));
  resultLabel->setText(result);
}
