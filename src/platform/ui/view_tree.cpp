/*
 * Turns a JSON description of a screen into live views. validate() walks the nodes and checks
 * names without making a view, while build() makes each view, applies the shared properties,
 * connects its outlet and actions to the owner, then does the same for its subviews. Both look up
 * view types in one table and custom classes in ClassRegistry, and both report problems by
 * throwing LoadError. The owner's class information supplies the outlets and actions that nodes
 * may name.
 */
#include "platform/ui/view_tree.h"

#include <QJsonArray>

#include "platform/ui/button.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_tree_types.h"

namespace ui::tree {

namespace {

// A missing key or a value that is not a string gives an empty string, so callers that must tell
// these apart ask has() first.
std::string s(const QJsonObject& n, const char* key) { return n.value(QLatin1String(key)).toString().toStdString(); }
bool has(const QJsonObject& n, const char* key) { return n.contains(QLatin1String(key)); }

// Accepts a listed name, matched by case, or # with six or eight hex digits, where the last pair
// of eight is alpha. "#FF800040" gives red 1, green 128/255, blue 0 and alpha 64/255. Other text,
// and values that are not strings, give clear.
Color colorOf(const QJsonValue& v) {
  QString t = v.toString().trimmed();
  static const std::map<QString, Color> named = {
      {QStringLiteral("white"), Color::white()},   {QStringLiteral("black"), Color::black()},
      {QStringLiteral("clear"), Color::clear()},   {QStringLiteral("gray"), Color::gray()},
      {QStringLiteral("darkGray"), Color::darkGray()}, {QStringLiteral("lightGray"), Color::lightGray()},
      {QStringLiteral("orange"), Color::orange()}, {QStringLiteral("screenGrey"), Color::rgba(229 / 255.0, 229 / 255.0, 229 / 255.0, 1)},
  };
  auto it = named.find(t);
  if (it != named.end()) return it->second;
  if (t.startsWith('#') && (t.size() == 7 || t.size() == 9)) {
    bool ok = true;
    // Pair i starts after the # at position 1 + 2 * i, so part(1) reads characters 3 and 4.
    auto part = [&](int i) { return t.mid(1 + 2 * i, 2).toInt(&ok, 16) / 255.0; };
    return Color::rgba(part(0), part(1), part(2), t.size() == 9 ? part(3) : 1.0);
  }
  return Color::clear();
}

// A bare number is a system font size. An object may give a size, a name or bold, and a name wins
// over bold. Without a size the fallback's size is kept, so {"bold": true} on a 17 point default
// gives bold 17. Anything else returns the fallback whole.
Font fontOf(const QJsonValue& v, Font fallback) {
  if (v.isDouble()) return Font::systemFont(v.toDouble());
  if (!v.isObject()) return fallback;
  QJsonObject o = v.toObject();
  double size = o.value(QStringLiteral("size")).toDouble(fallback.pointSize);
  if (o.contains(QStringLiteral("name"))) return Font::named(o.value(QStringLiteral("name")).toString().toStdString(), size);
  return o.value(QStringLiteral("bold")).toBool() ? Font::boldSystemFont(size) : Font::systemFont(size);
}

TextAlignment alignmentOf(const QJsonObject& n) {
  QString a = n.value(QStringLiteral("alignment")).toString();
  if (a == QStringLiteral("center")) return TextAlignment::Center;
  if (a == QStringLiteral("right")) return TextAlignment::Right;
  return TextAlignment::Left;
}

// Shared by validateNode() and build(), so an event added here is known to both.
std::map<QString, ControlEvent> controlEvents() {
  return {{QStringLiteral("touchUpInside"), ControlEvent::TouchUpInside},
          {QStringLiteral("valueChanged"), ControlEvent::ValueChanged},
          {QStringLiteral("editingChanged"), ControlEvent::EditingChanged}};
}

// Maps each type name to a function that makes the view and sets what is particular to that type;
// applyCommon() does the rest. The table is made once, on the first call, and validation reads the
// same keys, so a new type needs just one entry.
const std::map<std::string, std::function<std::shared_ptr<View>(const QJsonObject&)>>& builtins() {
  static const auto types = [] {
    std::map<std::string, std::function<std::shared_ptr<View>(const QJsonObject&)>> t;
    t["view"] = [](const QJsonObject& n) { return std::make_shared<View>(frameOf(n)); };
    t["label"] = [](const QJsonObject& n) {
      auto l = std::make_shared<Label>(frameOf(n));
      l->setText(s(n, "text"));
      // The view's own default font serves as the fallback, so a node may change just the size or
      // the weight.
      if (has(n, "font")) l->setFont(fontOf(n.value(QStringLiteral("font")), l->font()));
      if (has(n, "textColor")) l->setTextColor(colorOf(n.value(QStringLiteral("textColor"))));
      l->setTextAlignment(alignmentOf(n));
      if (has(n, "lines")) l->setNumberOfLines(n.value(QStringLiteral("lines")).toInt());
      return std::static_pointer_cast<View>(l);
    };
    t["button"] = [](const QJsonObject& n) {
      auto b = std::make_shared<Button>(frameOf(n));
      if (has(n, "font")) b->setTitleFont(fontOf(n.value(QStringLiteral("font")), b->titleFont()));
      if (has(n, "titleColor")) b->setTitleColor(colorOf(n.value(QStringLiteral("titleColor"))));
      if (has(n, "image")) b->setImage(Image::named(s(n, "image")));
      if (has(n, "selectedImage")) b->setImage(Image::named(s(n, "selectedImage")), ControlState::Selected);
      if (has(n, "backgroundImage")) b->setBackgroundImage(Image::named(s(n, "backgroundImage")));
      b->setImageAboveTitle(n.value(QStringLiteral("imageAboveTitle")).toBool());
      b->setTitle(s(n, "title"));
      // "accessibilityRole": "checkBox" for a button that stands for a tick box.
      b->setAccessibleAsCheckBox(s(n, "accessibilityRole") == "checkBox");
      return std::static_pointer_cast<View>(b);
    };
    t["textField"] = [](const QJsonObject& n) {
      auto f = std::make_shared<TextField>(frameOf(n));
      if (has(n, "font")) f->setFont(fontOf(n.value(QStringLiteral("font")), f->font()));
      f->setPlaceholder(s(n, "placeholder"));
      f->setText(s(n, "text"));
      QString border = n.value(QStringLiteral("border")).toString();
      // An absent or unknown border name ends as None.
      f->setBorderStyle(border == QStringLiteral("roundedRect") ? TextBorderStyle::RoundedRect
                        : border == QStringLiteral("line")      ? TextBorderStyle::Line
                                                                : TextBorderStyle::None);
      QString kb = n.value(QStringLiteral("keyboard")).toString();
      // Other names leave the keyboard type at its default.
      if (kb == QStringLiteral("number")) f->setKeyboardType(KeyboardType::NumberPad);
      if (kb == QStringLiteral("phone")) f->setKeyboardType(KeyboardType::PhonePad);
      return std::static_pointer_cast<View>(f);
    };
    t["imageView"] = [](const QJsonObject& n) {
      auto v = std::make_shared<ImageView>(frameOf(n));
      if (has(n, "image")) v->setImage(Image::named(s(n, "image")));
      QString mode = n.value(QStringLiteral("contentMode")).toString();
      if (mode == QStringLiteral("aspectFill")) v->setContentMode(ContentMode::ScaleAspectFill);
      if (mode == QStringLiteral("aspectFit")) v->setContentMode(ContentMode::ScaleAspectFit);
      if (mode == QStringLiteral("center")) v->setContentMode(ContentMode::Center);
      return std::static_pointer_cast<View>(v);
    };
    t["segmentedControl"] = [](const QJsonObject& n) {
      std::vector<std::string> segments;
      for (const auto& v : n.value(QStringLiteral("segments")).toArray()) segments.push_back(v.toString().toStdString());
      auto c = std::make_shared<SegmentedControl>(segments, frameOf(n));
      if (has(n, "selected")) c->setSelectedSegmentIndex(n.value(QStringLiteral("selected")).toInt());
      if (has(n, "tintColor")) c->setTintColor(colorOf(n.value(QStringLiteral("tintColor"))));
      return std::static_pointer_cast<View>(c);
    };
    addScrollingTypes(t);
    return t;
  }();
  return types;
}

// Checks one node and then its subviews, and throws at the first problem with `where` in front of
// the message. A "class" key takes precedence over "type", and a node with neither is a plain
// view. Only names are checked: whether a class makes a view, an outlet accepts it or actions sit
// on a control shows up in build(), once the objects exist.
void validateNode(const QJsonObject& node, const ClassInfo& owner, const std::string& where) {
  std::string type = has(node, "class") ? std::string() : (has(node, "type") ? s(node, "type") : "view");
  if (has(node, "class")) {
    const ClassInfo* c = ClassRegistry::shared().find(s(node, "class"));
    if (!c) throw LoadError(where + ": unknown class \"" + s(node, "class") + "\"");
  } else if (!builtins().count(type)) {
    throw LoadError(where + ": unknown view type \"" + type + "\"");
  }
  if (has(node, "outlet") && !owner.outlets.count(s(node, "outlet"))) {
    throw LoadError(where + ": class " + owner.name + " has no outlet \"" + s(node, "outlet") + "\"");
  }
  QJsonObject actions = node.value(QStringLiteral("actions")).toObject();
  auto events = controlEvents();
  for (auto it = actions.begin(); it != actions.end(); ++it) {
    if (!events.count(it.key())) throw LoadError(where + ": unknown control event \"" + it.key().toStdString() + "\"");
    std::string name = it.value().toString().toStdString();
    if (!owner.actions.count(name)) throw LoadError(where + ": class " + owner.name + " has no action \"" + name + "\"");
  }
  // Nested nodes are checked against the same owner, because outlets and actions at every depth
  // belong to it.
  for (const auto& sub : node.value(QStringLiteral("subviews")).toArray()) validateNode(sub.toObject(), owner, where);
}

}  // namespace

// Reads [x, y, width, height], so [10, 20, 100, 44] is a 100 by 44 rectangle at (10, 20). An array
// of another length, or no array, gives the fallback; an entry that is not a number counts as 0.
Rect frameOf(const QJsonObject& node, Rect fallback) {
  QJsonArray f = node.value(QStringLiteral("frame")).toArray();
  if (f.size() != 4) return fallback;
  return Rect(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble());
}

void validate(const QJsonObject& node, const ClassInfo& owner, const std::string& where) {
  validateNode(node, owner, where);
}

// Touches only the properties the node names, so whatever a custom class set in its constructor
// stays in force otherwise.
void applyCommon(View& view, const QJsonObject& n) {
  if (has(n, "backgroundColor")) view.setBackgroundColor(colorOf(n.value(QStringLiteral("backgroundColor"))));
  if (has(n, "tag")) view.setTag(n.value(QStringLiteral("tag")).toInt());
  if (has(n, "hidden")) view.setHidden(n.value(QStringLiteral("hidden")).toBool());
  if (has(n, "alpha")) view.setAlpha(n.value(QStringLiteral("alpha")).toDouble());
  if (has(n, "userInteraction")) view.setUserInteractionEnabled(n.value(QStringLiteral("userInteraction")).toBool());
  if (has(n, "cornerRadius")) view.setCornerRadius(n.value(QStringLiteral("cornerRadius")).toDouble());
  if (has(n, "borderWidth")) view.setBorderWidth(n.value(QStringLiteral("borderWidth")).toDouble());
  if (has(n, "borderColor")) view.setBorderColor(colorOf(n.value(QStringLiteral("borderColor"))));
  if (has(n, "accessibilityLabel")) view.setAccessibilityLabel(s(n, "accessibilityLabel"));
}

// With a `root`, the node describes that existing view: no view is made for it, and its "class"
// and "type" are not read. Subviews are built without a root, so they are always new. A throw
// partway leaves the outlets already connected on the owner as they are.
std::shared_ptr<View> build(const QJsonObject& node, const ClassInfo& ownerClass, const std::shared_ptr<Object>& owner,
                            std::vector<std::string>* connected, const std::shared_ptr<View>& root) {
  std::shared_ptr<View> view = root;
  if (!view) {
    if (has(node, "class")) {
      const ClassInfo* c = ClassRegistry::shared().find(s(node, "class"));
      if (!c) throw LoadError("unknown class \"" + s(node, "class") + "\"");
      // The registry can make objects of other kinds, so the cast decides whether this one can go
      // into the tree.
      view = std::dynamic_pointer_cast<View>(c->make());
      if (!view) throw LoadError("class \"" + s(node, "class") + "\" is not a view");
      view->setFrame(frameOf(node));
    } else {
      std::string type = has(node, "type") ? s(node, "type") : "view";
      auto it = builtins().find(type);
      if (it == builtins().end()) throw LoadError("unknown view type \"" + type + "\"");
      view = it->second(node);
    }
  } else if (has(node, "frame")) {
    view->setFrame(frameOf(node));
  }
  // Runs after the type's own setup, so a common property such as the background colour overrides
  // what that setup chose.
  applyCommon(*view, node);
  if (has(node, "outlet")) {
    std::string name = s(node, "outlet");
    auto it = ownerClass.outlets.find(name);
    if (it == ownerClass.outlets.end()) throw LoadError("class " + ownerClass.name + " has no outlet \"" + name + "\"");
    // The outlet's function stores the view in the owner and returns false when the view is of the
    // wrong kind.
    if (!it->second(*owner, view)) {
      throw LoadError("outlet \"" + name + "\" of class " + ownerClass.name + " cannot hold this kind of view");
    }
    // Collects the names that were connected, from the whole subtree, for a caller that wants
    // them; null means it does not.
    if (connected) connected->push_back(name);
  }
  QJsonObject actions = node.value(QStringLiteral("actions")).toObject();
  if (!actions.isEmpty()) {
    // Only controls send events, so actions on another kind of view are an error, while an empty
    // actions object is accepted on any view.
    auto control = std::dynamic_pointer_cast<Control>(view);
    if (!control) throw LoadError("actions on a view that is no control");
    auto events = controlEvents();
    for (auto it = actions.begin(); it != actions.end(); ++it) {
      std::string name = it.value().toString().toStdString();
      auto a = ownerClass.actions.find(name);
      if (a == ownerClass.actions.end()) throw LoadError("class " + ownerClass.name + " has no action \"" + name + "\"");
      // The action's function gets the owner and returns the handler to attach. at() throws
      // std::out_of_range for an unknown event name, which validate() reports earlier as a
      // LoadError.
      control->addAction(events.at(it.key()), a->second(owner));
    }
  }
  // Asked once for the node's view, after its properties are set; it may be a view inside it
  // rather than the view itself.
  View* container = view->contentViewForNib();
  for (const auto& sub : node.value(QStringLiteral("subviews")).toArray()) {
    // Each subview is complete, with its own subviews and outlets, before it is added. Array order
    // becomes drawing order, so a later entry lies over an earlier one.
    container->addSubview(build(sub.toObject(), ownerClass, owner, connected));
  }
  return view;
}

}  // namespace ui::tree
