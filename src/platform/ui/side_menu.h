#pragma once
// A menu that slides in over a source view from its left (or right) edge,
// under whatever the source view keeps above it (a navigation bar). Its
// content is a menu view controller's view, as high as the source view.
//
// Besides toggle(), a drag from the source view's edge opens the menu, and
// a tap beside the open menu closes it.
#include <memory>

#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"

namespace ui {

class SideMenuNavigationController;

enum class SideMenuPosition { Left, Right };
// The look of the menu's background, numbered as the phone's blur styles:
// what lies behind the menu shows through blurred, under a light, lighter or
// dark tint.
enum class BlurEffectStyle { ExtraLight = 0, Light = 1, Dark = 2 };

class SideMenu : public Object {
 public:
  static std::shared_ptr<SideMenu> create(const std::shared_ptr<View>& sourceView,
                                          const ViewControllerPtr& menuViewController,
                                          SideMenuPosition position = SideMenuPosition::Left,
                                          BlurEffectStyle blurStyle = BlurEffectStyle::Light);
  ~SideMenu() override;

  double width() const { return width_; }
  void setWidth(double width);
  bool isMenuOpen() const { return open_; }
  // Opens the menu when closed, closes it when open; animated.
  void toggle();
  void close();

  // The sliding view that holds the menu view controller's view.
  std::shared_ptr<View> menuView() const { return container_; }
  ViewControllerPtr menuViewController() const { return menuController_; }

  // The side-menu navigation controller that holds `controller`: the first
  // one among its parents. A controller without a parent (the menu's own)
  // gets the key window's root view controller, followed through what it
  // presents, when that is a side-menu navigation controller. Else null.
  static std::shared_ptr<SideMenuNavigationController> containerOf(const ViewController& controller);

  static constexpr double kDefaultWidth = 160;
  static constexpr double kAnimationDuration = 0.3;
  // A drag that starts this close to the edge opens the menu.
  static constexpr double kEdgeWidth = 20;

 private:
  struct EdgeDrag;
  SideMenu() = default;
  void setOpen(bool open, bool animated);
  void placeMenu(double revealed);
  Rect frameFor(double revealed) const;

  std::weak_ptr<View> source_;
  ViewControllerPtr menuController_;
  std::shared_ptr<View> container_;
  std::shared_ptr<View> edgeLine_;
  std::shared_ptr<View> catcher_;
  SideMenuPosition position_ = SideMenuPosition::Left;
  double width_ = kDefaultWidth;
  bool open_ = false;
  std::unique_ptr<EdgeDrag> edge_;
};

using SideMenuPtr = std::shared_ptr<SideMenu>;

}  // namespace ui
