#pragma once
// A rectangle on the screen that draws a background and holds subviews. Each
// view owns exactly one Qt widget; a superview holds its subviews strongly.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/object.h"

class QWidget;

namespace ui {

class GestureRecognizer;
class ViewController;
class Window;
struct ViewAnimationState;

class View : public Object {
 public:
  explicit View(Rect frame = {});
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry, in the superview's coordinates (frame) and the view's own
  // (bounds; its origin is the scroll offset for scroll views, else 0, 0).
  Rect frame() const { return frame_; }
  virtual void setFrame(const Rect& frame);
  Rect bounds() const { return Rect(boundsOrigin_, frame_.size); }

  Color backgroundColor() const { return backgroundColor_; }
  virtual void setBackgroundColor(const Color& color);
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool isHidden() const { return hidden_; }
  virtual void setHidden(bool hidden);
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The layer's border, drawn inside the bounds.
  Color borderColor() const { return borderColor_; }
  void setBorderColor(const Color& color);
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius);

  // The hierarchy. A later subview is drawn over an earlier one.
  void addSubview(const std::shared_ptr<View>& view);
  void insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index);
  void removeFromSuperview();
  void bringSubviewToFront(const std::shared_ptr<View>& view);
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  std::shared_ptr<View> superview() const { return superview_.lock(); }
  // The window this view is in, or null.
  Window* window() const;
  bool isDescendantOf(const View* other) const;
  // The first view below this one (itself included) with the tag.
  std::shared_ptr<View> viewWithTag(int tag);

  // Called before the view moves to a new superview (null when it is removed)
  // and after it moved; didMoveToWindow after it entered or left a window.
  virtual void willMoveToSuperview(View* newSuperview) {}
  virtual void didMoveToSuperview() {}
  virtual void didMoveToWindow() {}

  // Layout: layoutSubviews runs in the next layout pass after setNeedsLayout,
  // a size change or entering a window; layoutIfNeeded runs it now if pending.
  virtual void layoutSubviews() {}
  void setNeedsLayout();
  void layoutIfNeeded();

  // Converts a rectangle from this view's coordinates to `view`'s (to the
  // window's when `view` is null).
  Rect convertRectToView(const Rect& rect, const View* view) const;
  Point convertPointToView(Point point, const View* view) const;

  // Gestures: a tap recognised on the view.
  void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);

  // Touches: a touch that ends on this view (not taken by a control or a
  // gesture) goes up the responder chain: the view's controller when this is
  // a controller's view, else the superview.
  virtual void touchesEnded();

  // The name that accessibility gives the view (labels and buttons use their
  // text; image views, image-only buttons and table rows a name).
  virtual void setAccessibilityLabel(const std::string& label);
  std::string accessibilityLabel() const;

  // UIKit-style animation: property changes made inside `changes` (frame,
  // alpha, content offset) take effect at once and are shown moving over
  // `duration` seconds; `completion` runs afterwards (at once when animations
  // are off).
  static void animate(double duration, const std::function<void()>& changes,
                      const std::function<void(bool)>& completion = {});
  // Drops the completions of animations still running, unrun, with what
  // they hold (a screen being pushed or popped, say). The application calls
  // it when it ends, so that nothing of the window outlives the application
  // object in a timer that has not fired.
  static void discardPendingAnimationCompletions();
  static void setAnimationsEnabled(bool enabled);
  static bool animationsEnabled();
  static bool isInsideAnimation();

  // Runs every pending layout of views in windows (the platform does this
  // before drawing; tests call it).
  static void runLayoutPass();

  // Called once a nib has made the view and connected its outlets.
  virtual void awakeFromNib() {}
  // The view that a nib's subviews go into (a cell's content view).
  virtual View* contentViewForNib() { return this; }

  // Platform use.
  QWidget* qwidget() const { return widget_; }
  static View* fromWidget(const QWidget* widget);
  void setOwningController(const std::shared_ptr<ViewController>& controller);
  void paintDecoration(QWidget* target, bool background) const;
  // A finished tap on the view: false when no gesture recogniser took it.
  bool handleTap();

 protected:
  // Subclasses pass the widget that shows them; the view owns it.
  View(QWidget* widget, Rect frame);
  void setBoundsOrigin(Point origin);
  // Positions the widget after the frame or the superview's bounds changed.
  void applyGeometry();
  void applyPresentedGeometry(const Rect& presentedFrame);
  void notifyMovedToWindow(bool inWindow);
  friend class ScrollView;

 private:
  void init(Rect frame);
  void detach(View* child);
  void attach(const std::shared_ptr<View>& child, std::size_t index);
  void updateInteraction();

  QWidget* widget_ = nullptr;
  Rect frame_;
  Point boundsOrigin_;
  Color backgroundColor_ = Color::clear();
  Color borderColor_ = Color::black();
  double borderWidth_ = 0;
  double cornerRadius_ = 0;
  double alpha_ = 1;
  bool hidden_ = false;
  bool userInteractionEnabled_ = true;
  bool needsLayout_ = true;
  bool layoutQueued_ = false;
  int tag_ = 0;
  std::weak_ptr<View> superview_;
  std::vector<std::shared_ptr<View>> subviews_;
  std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
  std::weak_ptr<ViewController> controller_;
  std::unique_ptr<ViewAnimationState> animation_;
  friend struct ViewAnimationState;
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace ui
