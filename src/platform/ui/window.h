#pragma once
// The app's one window: a fixed phone screen with a status bar, showing its
// root view controller's view.
#include <memory>

#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

namespace ui {

class Window : public View {
 public:
  explicit Window(Rect frame);
  ~Window() override;

  ViewControllerPtr rootViewController() const { return root_; }
  void setRootViewController(const ViewControllerPtr& controller);
  // Shows the window and makes it the key window.
  void makeKeyAndVisible();
  static Window* keyWindow();

  // Overlays above every screen (alerts, the loading overlay).
  void addOverlay(const std::shared_ptr<View>& view);

  // Platform use: the window closed by the user.
  void setCloseHandler(std::function<void()> handler) { onClose_ = std::move(handler); }
  void closed() {
    if (onClose_) onClose_();
  }

 private:
  void raiseStatusBar();
  void buildStatusBar();
  ViewControllerPtr root_;
  std::shared_ptr<View> statusBar_;
  std::function<void()> onClose_;
};

}  // namespace ui
