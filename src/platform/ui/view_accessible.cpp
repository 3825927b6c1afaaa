#include "platform/ui/view_accessible.h"

#include <QWidget>

#include "platform/ui/qt_bridge.h"

namespace ui::qt {

View* ownView(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  auto* view = static_cast<View*>(widget->property(kViewProperty).value<void*>());
  return view && view->qwidget() == widget ? view : nullptr;
}

int ViewAccessible::childCount() const { return childrenHidden() ? 0 : QAccessibleWidget::childCount(); }

QAccessibleInterface* ViewAccessible::child(int index) const {
  return childrenHidden() ? nullptr : QAccessibleWidget::child(index);
}

int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return childrenHidden() ? -1 : QAccessibleWidget::indexOfChild(child);
}

}  // namespace ui::qt
