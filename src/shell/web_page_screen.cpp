/*
 * Shows the subclass's page in a web view that fills the screen and puts its own button at the
 * left of the navigation bar. pageAddress is asked for once, while the view loads, so a later
 * change of the address does not reach a screen already loaded.
 */
#include "shell/web_page_screen.h"

#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen.h"

void WebPageScreen::viewDidLoad() {
  ViewController::viewDidLoad();
  ui::Rect frame = view()->frame();
  webView = std::make_shared<ui::WebView>(ui::Rect(0, 0, frame.width(), frame.height()));
  webView->setScalesPageToFit(true);
  // The page starts below the status and navigation bars, as a screen's
  // scrolling content does while its insets are adjusted for the bars.
  if (automaticallyAdjustsScrollViewInsets())
    webView->setContentInset({ui::Screen::kStatusBarHeight + ui::Screen::kNavigationBarHeight, 0, 0, 0});
  webView->loadRequest(pageAddress());
  view()->addSubview(webView);

  auto button = std::make_shared<ui::Button>(ui::Rect(0, 0, kBackButtonSize, kBackButtonSize));
  button->setTitle("", ui::ControlState::Normal);
  button->setImage(ui::Image::named(kBackButtonImage), ui::ControlState::Normal);
  // The button shows only a picture, so this label gives screen readers something to speak.
  button->setAccessibilityLabel(kBackButtonName);
  button->addAction(ui::ControlEvent::TouchUpInside, ui::actionOf(ui::shared(this), &WebPageScreen::back));
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void WebPageScreen::back(ui::Sender) {
  // webView is null until viewDidLoad has run; back then goes straight to leaving the screen.
  if (webView && webView->canGoBack()) {
    webView->goBack();
    return;
  }
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
