#pragma once
// A screen that shows one fixed page of a service host in a web view, with
// its own back button on the left of the navigation bar: back goes back in
// the page's own history first, and leaves the screen from the first page.
#include <memory>
#include <string>

#include "platform/ui/view_controller.h"
#include "platform/ui/web_view.h"

class WebPageScreen : public ui::ViewController {
 public:
  void viewDidLoad() override;
  void didReceiveMemoryWarning() override { ViewController::didReceiveMemoryWarning(); }

  // The back button's action.
  void back(ui::Sender sender);

  // The page this screen shows: plain HTTP, the host from the settings.
  virtual std::string pageAddress() const = 0;

  // The web view, made when the view loads.
  std::shared_ptr<ui::WebView> webView;

  static constexpr double kBackButtonSize = 25;
  static constexpr const char* kBackButtonImage = "ic_title_back";
  static constexpr const char* kBackButtonName = "返回";
};
