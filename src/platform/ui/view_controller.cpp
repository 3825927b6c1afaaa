/*
 * Loads a screen's view on first request and links the two: the controller holds the view
 * strongly, while the view is told which controller receives its touches.
 */
#include "platform/ui/view_controller.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen.h"
#include "platform/ui/storyboard.h"

namespace ui {

ViewController::ViewController() = default;
ViewController::~ViewController() = default;

std::shared_ptr<View> ViewController::view() {
  if (!view_ && !loading_) {
    // Lets loadView() call view() without starting a second load; it then gets whatever has been
    // set so far, possibly null.
    loading_ = true;
    loadView();
    // Covers a loadView() or scene loader that set no view.
    if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
    loading_ = false;
    // Runs with the view set and the flag cleared, so view() may be used inside it.
    viewDidLoad();
  }
  return view_;
}

void ViewController::setView(const std::shared_ptr<View>& view) {
  // A replaced view must stop sending its touches here.
  if (view_) view_->setOwningController(nullptr);
  view_ = view;
  if (view_) view_->setOwningController(shared(this));
}

void ViewController::loadView() {
  if (sceneViewLoader) {
    setView(sceneViewLoader(*this));
    return;
  }
  auto v = std::make_shared<View>(Screen::main().bounds());
  v->setBackgroundColor(Color::white());
  setView(v);
}

void ViewController::touchesEnded() {
  if (view_) {
    if (auto s = view_->superview()) s->touchesEnded();
  }
}

void ViewController::setTitle(const std::string& title) {
  title_ = title;
  navigationItem_.setTitle(title);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
  for (auto p = parent_.lock(); p; p = p->parent_.lock()) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
  }
  return nullptr;
}

void ViewController::setStoryboard(const std::shared_ptr<Storyboard>& storyboard, const std::string& scene) {
  storyboard_ = storyboard;
  scene_ = scene;
}

}  // namespace ui
