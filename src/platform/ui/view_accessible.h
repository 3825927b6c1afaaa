#pragma once
// Platform-internal: a view's widget as accessibility sees it, for the views
// that tell a screen reader more than Qt's default does. Not for app code.
#include <QAccessibleWidget>

class QObject;

namespace ui {

class View;

namespace qt {

// The view whose own widget `object` is (not one of its subviews'), if it is
// one. Qt asks accessibility factories about every object, the web engine's
// too, which are built without type information: such an object is never
// cast but by Qt's own means, and the view is found by its property.
View* ownView(QObject* object);

// A view's widget whose children a screen reader does not find while
// childrenHidden() says so.
class ViewAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 protected:
  virtual bool childrenHidden() const = 0;
};

}  // namespace qt
}  // namespace ui
