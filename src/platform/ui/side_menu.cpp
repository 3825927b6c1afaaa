/*
 * Slides a menu in over a source view and back out, with one number, the revealed width in points,
 * as its position. frameFor turns that number into a frame; placeMenu applies it during a drag or
 * a width change, and setOpen moves the container to either end. The container holds the blurred
 * background, the menu controller's view and a hairline, while a separate catcher view takes taps
 * beside the open menu. An EdgeDrag registered with the drag router feeds finger movement into
 * placeMenu and ends in setOpen. The open_ flag is shared by all of these and decides whether the
 * container may be hidden.
 */
#include "platform/ui/side_menu.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/drag_router.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/side_menu_navigation_controller.h"
#include "platform/ui/view_accessible.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

// The tint laid over the blurred picture of what lies behind the menu.
Color tintFor(BlurEffectStyle style) {
  switch (style) {
    case BlurEffectStyle::ExtraLight: return Color::rgba(0.98, 0.98, 0.98, 0.86);
    case BlurEffectStyle::Dark: return Color::rgba(0.11, 0.11, 0.11, 0.8);
    case BlurEffectStyle::Light: break;
  }
  return Color::rgba(0.97, 0.97, 0.97, 0.78);
}

// One pass of a box blur of `radius` pixels along the rows (or the columns)
// of a premultiplied ARGB image.
void boxBlur(QImage& image, int radius, bool alongRows) {
  // The image must have 32-bit pixels and at least one pixel each way; frost provides both. The
  // channels are premultiplied, so they can be averaged directly without transparent pixels
  // tinting the result.
  const int length = alongRows ? image.width() : image.height();
  const int count = alongRows ? image.height() : image.width();
  std::vector<QRgb> line(static_cast<std::size_t>(length));
  for (int n = 0; n < count; ++n) {
    auto pixel = [&](int i) -> QRgb& {
      return reinterpret_cast<QRgb*>(image.scanLine(alongRows ? n : i))[alongRows ? i : n];
    };
    // The line is copied first because the results overwrite the same pixels that later sums still
    // have to read.
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = pixel(i);
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](int i, int sign) {
      const QRgb c = line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
      sum[0] += sign * qAlpha(c), sum[1] += sign * qRed(c), sum[2] += sign * qGreen(c), sum[3] += sign * qBlue(c);
    };
    // Positions past an end count as the end pixel. With radius 2 the first sum covers -2 to 2,
    // which reads pixels 0, 0, 0, 1, 2.
    for (int i = -radius; i <= radius; ++i) add(i, 1);
    const int window = 2 * radius + 1;
    for (int i = 0; i < length; ++i) {
      pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
      // The sum slides instead of being added up anew, so the cost does not grow with the radius.
      // After pixel 0 with radius 2, position 3 comes in and position -2 goes out.
      add(i + radius + 1, 1);
      add(i - radius, -1);
    }
  }
}

// A frosted copy of `picture`: made small, blurred three times each way
// (close to a Gaussian) and made large again, smoothly.
QImage frost(const QImage& picture) {
  // Blurring at a quarter of the size handles a sixteenth of the pixels and widens the effect:
  // three passes of radius 2 reach 6 small pixels, about 24 of the picture's.
  constexpr int kShrink = 4;
  QImage small = picture.scaled(std::max(1, picture.width() / kShrink), std::max(1, picture.height() / kShrink),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < 3; ++pass) {
    boxBlur(small, 2, true);
    boxBlur(small, 2, false);
  }
  return small.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The menu's background: what lies behind it in the source view (the
// superview's background and the sibling views below the menu), blurred,
// under the style's tint. The picture is taken again whenever the menu
// paints, and a few times a second while it shows, so it follows the page.
class FrostedWidget : public qt::ViewWidget<QWidget> {
 public:
  FrostedWidget(View* view, BlurEffectStyle style) : ViewWidget(view), tint_(qt::color(tintFor(style))) {
    refresh_.setInterval(300);
    QObject::connect(&refresh_, &QTimer::timeout, this, [this] { update(); });
  }

 protected:
  // The timer runs only between show and hide, so a closed menu, whose container is hidden, takes
  // no pictures.
  void showEvent(QShowEvent*) override { refresh_.start(); }
  void hideEvent(QHideEvent*) override { refresh_.stop(); }

  void paintContent(QPaintEvent*) override {
    QPainter painter(this);
    const QImage behind = pictureBehind();
    if (!behind.isNull()) painter.drawImage(rect(), frost(behind));
    painter.fillRect(rect(), tint_);
  }

 private:
  QImage pictureBehind() const {
    QWidget* parent = parentWidget();
    // A null picture makes paintContent draw the tint alone.
    if (!parent || width() <= 0 || height() <= 0) return {};
    const qreal ratio = devicePixelRatioF();
    // The picture has device pixels but is painted in points: a 160 by 600 menu at ratio 2 gives
    // 320 by 1200 pixels.
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    View* parentView = View::fromWidget(parent);
    // The fill gives the blur an opaque base where the parent has no background of its own and no
    // sibling covers the area.
    picture.fill(parentView && !parentView->backgroundColor().isClear() ? qt::color(parentView->backgroundColor())
                                                                        : QColor(Qt::white));
    QPainter painter(&picture);
    const QRect area = geometry();
    // Qt keeps child widgets in stacking order, lowest first, so painting in this order layers
    // them as on screen. Stopping at this widget also keeps it from rendering itself.
    for (QObject* child : parent->children()) {
      if (child == this) break;  // the ones after it lie over the menu
      auto* sibling = qobject_cast<QWidget*>(child);
      if (!sibling || sibling->isHidden() || !sibling->geometry().intersects(area)) continue;
      // The overlap is in the parent's coordinates; render wants the target relative to the menu
      // and the region relative to the sibling. With the menu at x -100 and a sibling at x 0, the
      // sibling is drawn 100 points into the picture.
      const QRect part = area.intersected(sibling->geometry());
      sibling->render(&painter, part.topLeft() - area.topLeft(), QRegion(part.translated(-sibling->pos())),
                      QWidget::DrawChildren | QWidget::DrawWindowBackground);
    }
    return picture;
  }

  QColor tint_;
  QTimer refresh_;
};

class FrostedView : public View {
 public:
  FrostedView(Rect frame, BlurEffectStyle style) : View(new FrostedWidget(this, style), frame) {}
};

// What a screen reader finds of the menu: its items only while it shows (open,
// or pulled in by a drag). Closed, its widget is hidden, but Qt's
// accessibility would still list a hidden widget's children.
class MenuAccessible : public qt::ViewAccessible {
 public:
  using ViewAccessible::ViewAccessible;

 protected:
  bool childrenHidden() const override { return widget()->isHidden(); }
};

QAccessibleInterface* menuAccessibleFactory(const QString&, QObject* object) {
  // Returning null lets Qt go on to its other accessibility factories.
  if (dynamic_cast<FrostedView*>(qt::ownView(object))) return new MenuAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

// The drag from the source view's edge that pulls the menu in.
struct SideMenu::EdgeDrag : qt::DragParticipant {
  // The menu owns this object, so a plain pointer back to it is enough; a shared one would keep
  // the menu alive forever.
  explicit EdgeDrag(SideMenu* m) : menu(m) {}
  SideMenu* menu;

  // How far the finger has moved into the source view.
  double inward(QPointF from, QPointF to) const {
    double dx = to.x() - from.x();
    // Movement into the view counts as positive on both sides: for a right-hand menu, going from x
    // 300 to 260 gives 40.
    return menu->position_ == SideMenuPosition::Left ? dx : -dx;
  }

  bool pressBegan(QPointF global) override {
    auto source = menu->source_.lock();
    if (!source || menu->open_ || !source->window() || !source->qwidget()->isVisible()) return false;
    QPointF local = source->qwidget()->mapFromGlobal(global);
    Rect b = source->bounds();
    if (local.y() < 0 || local.y() >= b.height()) return false;
    // The strip is measured in the source view's own coordinates. In a view 320 wide, a right-hand
    // menu takes presses beyond 300 up to 320.
    return menu->position_ == SideMenuPosition::Left ? local.x() >= 0 && local.x() < kEdgeWidth
                                                     : local.x() <= b.width() && local.x() > b.width() - kEdgeWidth;
  }

  bool startsDrag(QPointF press, QPointF global) override {
    double in = inward(press, global);
    // The movement must also be more sideways than vertical, which leaves vertical scrolling near
    // the edge alone: 30 in and 30 down does not start a drag.
    return in >= qt::DragRouter::kSlop && in > std::abs(global.y() - press.y());
  }

  QPointF start;
  void dragBegan(QPointF press, QPointF global) override {
    // Measured from the press, not from where the drag was recognised, so the menu's edge has
    // moved as far as the finger has.
    start = press;
    dragMoved(global);
  }
  void dragMoved(QPointF global) override {
    // Dragging back past the press gives 0, which hides the menu again while the drag goes on.
    menu->placeMenu(std::clamp(inward(start, global), 0.0, menu->width_));
  }
  void dragEnded(QPointF global) override {
    // Past a third of the width the menu opens, else it slides back: at width 160, 54 points open
    // it and 53 do not.
    menu->setOpen(inward(start, global) > menu->width_ / 3, true);
  }
};

std::shared_ptr<SideMenu> SideMenu::create(const std::shared_ptr<View>& sourceView,
                                           const ViewControllerPtr& menuViewController, SideMenuPosition position,
                                           BlurEffectStyle blurStyle) {
  // The static makes the factory install once, at the first menu, however many are created.
  static const bool accessibilityInstalled = (QAccessible::installFactory(menuAccessibleFactory), true);
  (void)accessibilityInstalled;
  auto menu = std::shared_ptr<SideMenu>(new SideMenu());
  menu->source_ = sourceView;
  menu->menuController_ = menuViewController;
  menu->position_ = position;
  // Without a source view the menu has no container, and placeMenu and setOpen then return without
  // doing anything.
  if (!sourceView) return menu;

  // Beside the open menu: a tap there closes it.
  menu->catcher_ = std::make_shared<View>(sourceView->bounds());
  menu->catcher_->setHidden(true);
  // The menu owns the catcher, which holds the recognizer and its callback, so a strong pointer
  // here would form a cycle.
  std::weak_ptr<SideMenu> weak = menu;
  menu->catcher_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](Sender) {
    if (auto m = weak.lock()) m->setOpen(false, true);
  }));
  // The catcher is added before the container and therefore lies under it.
  sourceView->addSubview(menu->catcher_);

  menu->container_ = std::make_shared<FrostedView>(menu->frameFor(0), blurStyle);
  menu->container_->setHidden(true);
  if (menuViewController) {
    auto content = menuViewController->view();
    content->setFrame(Rect(0, 0, menu->width_, sourceView->bounds().height()));
    menu->container_->addSubview(content);
  }
  // A hairline where the menu meets the screen.
  menu->edgeLine_ = std::make_shared<View>();
  menu->edgeLine_->setBackgroundColor(Color::rgba(0, 0, 0, 0.08));
  menu->edgeLine_->setUserInteractionEnabled(false);
  menu->container_->addSubview(menu->edgeLine_);
  sourceView->addSubview(menu->container_);
  menu->placeMenu(0);

  menu->edge_ = std::make_unique<EdgeDrag>(menu.get());
  qt::DragRouter::shared().addEdgeParticipant(menu->edge_.get(), menu);
  return menu;
}

SideMenu::~SideMenu() {
  // The router was given a plain pointer to the drag, so it must drop it before edge_ is
  // destroyed.
  if (edge_) qt::DragRouter::shared().removeEdgeParticipant(edge_.get());
  if (container_) container_->removeFromSuperview();
  if (catcher_) catcher_->removeFromSuperview();
}

Rect SideMenu::frameFor(double revealed) const {
  auto source = source_.lock();
  Rect b = source ? source->bounds() : Rect();
  // With width 160 and 40 revealed, a left menu sits at x -120; a right one in a view 320 wide
  // sits at 280.
  double x = position_ == SideMenuPosition::Left ? revealed - width_ : b.width() - revealed;
  return Rect(x, 0, width_, b.height());
}

void SideMenu::placeMenu(double revealed) {
  if (!container_) return;
  container_->setFrame(frameFor(revealed));
  // At 0 a closed menu is hidden, but an open one is not, even with a width of 0.
  container_->setHidden(revealed <= 0 && !open_);
  // Asking for the view could load it, so an unloaded controller is left alone.
  if (menuController_ && menuController_->isViewLoaded()) {
    menuController_->view()->setFrame(Rect(0, 0, width_, container_->frame().height()));
  }
  double lineX = position_ == SideMenuPosition::Left ? width_ - 1 : 0;
  edgeLine_->setFrame(Rect(lineX, 0, 1, container_->frame().height()));
}

void SideMenu::setOpen(bool open, bool animated) {
  auto source = source_.lock();
  if (!container_ || !source) return;
  // Set before any animation starts, because the completion below reads it to see which state was
  // asked for last.
  open_ = open;
  Rect b = source->bounds();
  if (open) {
    container_->setHidden(false);
    // The catcher covers just the part the menu leaves free, so taps on the menu do not close it.
    catcher_->setFrame(position_ == SideMenuPosition::Left ? Rect(width_, 0, b.width() - width_, b.height())
                                                           : Rect(0, 0, b.width() - width_, b.height()));
  }
  catcher_->setHidden(!open);
  Rect target = frameFor(open ? width_ : 0);
  std::weak_ptr<SideMenu> weak = std::static_pointer_cast<SideMenu>(shared_from_this());
  auto done = [weak](bool) {
    auto m = weak.lock();
    // If the menu was opened again while it was sliding out, open_ is true by now and the
    // container stays visible.
    if (m && !m->open_) m->container_->setHidden(true);
  };
  if (animated) {
    View::animate(kAnimationDuration, [&] { container_->setFrame(target); }, done);
  } else {
    container_->setFrame(target);
    done(true);
  }
}

void SideMenu::setWidth(double width) {
  width_ = std::max(0.0, width);
  placeMenu(open_ ? width_ : 0);
  // placeMenu does not touch the catcher, so an open menu goes through setOpen to fit it to the
  // new width.
  if (open_) setOpen(true, false);
}

void SideMenu::toggle() { setOpen(!open_, true); }

void SideMenu::close() {
  if (open_) setOpen(false, true);
}

std::shared_ptr<SideMenuNavigationController> SideMenu::containerOf(const ViewController& controller) {
  auto parent = controller.parentViewController();
  if (!parent) {
    Window* key = Window::keyWindow();
    ViewControllerPtr top = key ? key->rootViewController() : nullptr;
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return std::dynamic_pointer_cast<SideMenuNavigationController>(top);
  }
  // The nearest match wins. A controller that has parents, none of them a match, gets null; the
  // key window is not consulted.
  for (; parent; parent = parent->parentViewController()) {
    if (auto container = std::dynamic_pointer_cast<SideMenuNavigationController>(parent)) return container;
  }
  return nullptr;
}

}  // namespace ui
