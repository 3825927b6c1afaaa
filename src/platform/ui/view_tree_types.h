#pragma once
// Platform-internal: the scrolling view types that view trees can name.
#include <QJsonObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/view.h"

namespace ui::tree {

using TypeMap = std::map<std::string, std::function<std::shared_ptr<View>(const QJsonObject&)>>;
// Adds tableView, collectionView and scrollView (when the platform has them).
void addScrollingTypes(TypeMap& types);

}  // namespace ui::tree
