#pragma once
// Platform-internal: how views meet their Qt widgets. Not for app code.
#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/view.h"

namespace ui::qt {

inline QString str(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }

inline QColor color(const Color& c) {
  QColor q;
  q.setRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a));
  return q;
}

// The CJK sans font stands for the system font; "-Bold" names are bold.
QFont font(const Font& f);
// Reads the font configuration on a background thread (once, at start-up).
void warmUpFonts();

// Whole-pixel geometry for a frame in points: the edges are rounded, so that
// neighbouring frames stay neighbours.
inline QRect rect(const Rect& r) {
  int left = static_cast<int>(std::lround(r.minX()));
  int top = static_cast<int>(std::lround(r.minY()));
  int right = static_cast<int>(std::lround(r.maxX()));
  int bottom = static_cast<int>(std::lround(r.maxY()));
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// The property under which a widget remembers its view.
constexpr const char* kViewProperty = "ui_view";

// A Qt widget that shows a view: it paints the view's background and border
// and hands finished taps to the view.
template <class Base>
class ViewWidget : public Base {
 public:
  template <class... Args>
  explicit ViewWidget(View* view, Args&&... args) : Base(std::forward<Args>(args)...), view_(view) {
    this->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(view)));
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (view_) {
      view_->paintDecoration(this, true);
    }
    paintContent(e);
    if (view_) view_->paintDecoration(this, false);
  }
  virtual void paintContent(QPaintEvent* e) {
    if constexpr (!std::is_abstract_v<Base>) Base::paintEvent(e);
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (tapsHandledByBase()) {
      Base::mousePressEvent(e);
      return;
    }
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (tapsHandledByBase()) {
      Base::mouseReleaseEvent(e);
      return;
    }
    e->accept();
    if (view_ && this->rect().contains(e->position().toPoint())) {
      View* v = view_;
      auto keep = v->shared_from_this();
      if (!v->handleTap()) v->touchesEnded();
    }
  }
  // Controls (buttons, fields) take their own mouse events.
  virtual bool tapsHandledByBase() const { return false; }

  View* view_;
};

}  // namespace ui::qt
