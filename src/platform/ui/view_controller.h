#pragma once
// A screen: it owns a view, made on first use, and answers its life cycle.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/navigation_item.h"
#include "platform/ui/object.h"
#include "platform/ui/view.h"

namespace ui {

class NavigationController;
class Storyboard;

class ViewController : public Object {
 public:
  ViewController();
  ~ViewController() override;

  // The view, loaded on first use: loadView() (the storyboard's view for a
  // scene, else a plain view the size of the screen), then viewDidLoad() once.
  std::shared_ptr<View> view();
  bool isViewLoaded() const { return view_ != nullptr; }
  void setView(const std::shared_ptr<View>& view);
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}
  virtual void didReceiveMemoryWarning() {}

  // Touches that end on the view's background (see View::touchesEnded).
  // The default passes them on to the view's superview.
  virtual void touchesEnded();

  NavigationItem& navigationItem() { return navigationItem_; }
  std::string title() const { return title_; }
  void setTitle(const std::string& title);

  // The navigation controller this screen is on (or is), else null.
  std::shared_ptr<NavigationController> navigationController() const;
  std::shared_ptr<ViewController> parentViewController() const { return parent_.lock(); }
  std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
  // The storyboard the screen came from, or null.
  std::shared_ptr<Storyboard> storyboard() const { return storyboard_.lock(); }

  bool automaticallyAdjustsScrollViewInsets() const { return adjustsInsets_; }
  void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) { adjustsInsets_ = adjusts; }

  // Platform use.
  void setParent(const std::shared_ptr<ViewController>& parent) { parent_ = parent; }
  void setStoryboard(const std::shared_ptr<Storyboard>& storyboard, const std::string& scene);
  const std::string& sceneIdentifier() const { return scene_; }
  // Called before the view is loaded from a storyboard scene: lets the
  // storyboard build the scene's view and connect the outlets.
  std::function<std::shared_ptr<View>(ViewController&)> sceneViewLoader;

 private:
  std::shared_ptr<View> view_;
  NavigationItem navigationItem_;
  std::string title_;
  std::weak_ptr<ViewController> parent_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<Storyboard> storyboard_;
  std::string scene_;
  bool adjustsInsets_ = true;
  bool loading_ = false;
};

using ViewControllerPtr = std::shared_ptr<ViewController>;

}  // namespace ui
