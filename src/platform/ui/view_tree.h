#pragma once
// Platform-internal: views built from the declarative view trees of
// storyboard scenes and nibs (JSON). A node gives the view's type or class,
// its frame, texts, images, tag, outlet and actions:
//
//   {"type": "button", "frame": [20, 300, 335, 44], "title": "查询",
//    "outlet": "searchButton", "actions": {"touchUpInside": "submit:"}}
//
// Types: view, label, button, textField, imageView, segmentedControl,
// tableView, collectionView, scrollView; or "class": a registered view class.
#include <QJsonObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/class_registry.h"
#include "platform/ui/view.h"

namespace ui::tree {

// Checks a node and its subviews: every class, outlet and action must be
// known. `owner` is the class the outlets and actions belong to. Throws
// LoadError naming `where` (the file and scene) and the name.
void validate(const QJsonObject& node, const ClassInfo& owner, const std::string& where);

// Builds the view of a node (or fills `root` from it when given), connecting
// outlets and actions to `owner`. Outlets connected are added to `connected`.
std::shared_ptr<View> build(const QJsonObject& node, const ClassInfo& ownerClass,
                            const std::shared_ptr<Object>& owner, std::vector<std::string>* connected,
                            const std::shared_ptr<View>& root = nullptr);

// Reads the common properties of a node into an existing view.
void applyCommon(View& view, const QJsonObject& node);
Rect frameOf(const QJsonObject& node, Rect fallback = {});

}  // namespace ui::tree
