/*
 * Turns a JSON description of scenes into view controllers. Parsing looks up every scene's class
 * and checks the names it refers to, then keeps the scene's JSON node; nothing is instantiated at
 * that point. Each instantiation reads the node again, makes a controller, sets its title and bar
 * buttons and leaves behind a loader that builds the view tree later. Navigation scenes also
 * instantiate their root scene through the same method. Instantiating relies on the checks made
 * while parsing, so a scene must not enter the map without them.
 */
#include "platform/ui/storyboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/ui/bundle.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen.h"
#include "platform/ui/view_tree.h"

namespace ui {

struct Storyboard::Scene {
  std::string identifier;
  const ClassInfo* info = nullptr;
  QJsonObject node;
};

Storyboard::~Storyboard() = default;

std::shared_ptr<Storyboard> Storyboard::named(const std::string& name) {
  // Boards stay here for the rest of the run, and later calls with the same name share one object.
  // A board is stored only after it has parsed, so a failed load is tried again at the next call.
  static std::map<std::string, std::shared_ptr<Storyboard>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto text = Bundle::main().contents("storyboards/" + name + ".json");
  if (!text) throw LoadError("storyboard \"" + name + "\" is not in the bundle");
  auto board = fromText(name, *text);
  cache[name] = board;
  return board;
}

std::shared_ptr<Storyboard> Storyboard::fromText(const std::string& name, const std::string& json) {
  // Has to be owned by a shared pointer, because instantiating a scene calls shared_from_this().
  auto board = std::shared_ptr<Storyboard>(new Storyboard());
  board->name_ = name;
  board->parse(json);
  return board;
}

void Storyboard::parse(const std::string& json) {
  std::string file = "storyboard " + name_;
  QJsonParseError err;
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &err);
  // Catches both broken JSON and valid JSON of another shape: for "[]" the parser itself reports
  // no error, yet there is no object.
  if (!doc.isObject()) throw LoadError(file + ": not a JSON object (" + err.errorString().toStdString() + ")");
  QJsonObject root = doc.object();
  initial_ = root.value(QStringLiteral("initialScene")).toString().toStdString();
  for (const auto& v : root.value(QStringLiteral("scenes")).toArray()) {
    QJsonObject node = v.toObject();
    auto scene = std::make_shared<Scene>();
    scene->identifier = node.value(QStringLiteral("id")).toString().toStdString();
    scene->node = node;
    std::string where = file + ", scene \"" + scene->identifier + "\"";
    if (scene->identifier.empty()) throw LoadError(file + ": a scene without an id");
    std::string cls = node.value(QStringLiteral("class")).toString().toStdString();
    scene->info = ClassRegistry::shared().find(cls);
    if (!scene->info) throw LoadError(where + ": unknown class \"" + cls + "\"");
    if (node.contains(QStringLiteral("view"))) {
      tree::validate(node.value(QStringLiteral("view")).toObject(), *scene->info, where);
    }
    QJsonObject item = node.value(QStringLiteral("navigationItem")).toObject();
    for (const char* side : {"left", "right"}) {
      // Absent keys turn into empty objects and strings, so a scene without a navigation item or
      // button passes with an empty action.
      QJsonObject b = item.value(QLatin1String(side)).toObject();
      std::string action = b.value(QStringLiteral("action")).toString().toStdString();
      // instantiateViewController fetches the action with at() and depends on this check having
      // passed.
      if (!action.empty() && !scene->info->actions.count(action)) {
        throw LoadError(where + ": class " + cls + " has no action \"" + action + "\"");
      }
    }
    // If an id occurs twice, the later scene replaces the earlier one.
    scenes_[scene->identifier] = scene;
  }
  // A second loop, since a root scene may stand further down in the file than the scene that names
  // it.
  for (auto& [id, scene] : scenes_) {
    std::string rootScene = scene->node.value(QStringLiteral("rootScene")).toString().toStdString();
    if (!rootScene.empty() && !scenes_.count(rootScene)) {
      throw LoadError(file + ", scene \"" + id + "\": unknown root scene \"" + rootScene + "\"");
    }
  }
  if (!initial_.empty() && !scenes_.count(initial_)) throw LoadError(file + ": unknown initial scene \"" + initial_ + "\"");
}

bool Storyboard::hasScene(const std::string& identifier) const { return scenes_.count(identifier) > 0; }

std::vector<std::string> Storyboard::sceneIdentifiers() const {
  // The map is sorted by key, so the identifiers come out in that order and not in the file's.
  std::vector<std::string> out;
  for (auto& [id, scene] : scenes_) out.push_back(id);
  return out;
}

ViewControllerPtr Storyboard::instantiateInitialViewController() {
  if (initial_.empty()) return nullptr;
  return instantiateViewController(initial_);
}

ViewControllerPtr Storyboard::instantiateViewController(const std::string& identifier) {
  auto it = scenes_.find(identifier);
  if (it == scenes_.end()) {
    throw LoadError("storyboard " + name_ + ": no scene with the identifier \"" + identifier + "\"");
  }
  auto scene = it->second;
  // The registry can make objects of other kinds too, and whether the class is a view controller
  // shows only here, not while parsing.
  auto controller = std::dynamic_pointer_cast<ViewController>(scene->info->make());
  if (!controller) throw LoadError("storyboard " + name_ + ": class " + scene->info->name + " is no view controller");
  controller->setStoryboard(shared_from_this(), identifier);
  const QJsonObject& node = scene->node;
  if (node.contains(QStringLiteral("title"))) controller->setTitle(node.value(QStringLiteral("title")).toString().toStdString());

  QJsonObject item = node.value(QStringLiteral("navigationItem")).toObject();
  if (item.contains(QStringLiteral("title"))) {
    controller->navigationItem().setTitle(item.value(QStringLiteral("title")).toString().toStdString());
  }
  for (const char* side : {"left", "right"}) {
    QJsonObject b = item.value(QLatin1String(side)).toObject();
    if (b.isEmpty()) continue;
    std::string action = b.value(QStringLiteral("action")).toString().toStdString();
    auto bar = std::make_shared<BarButtonItem>(b.value(QStringLiteral("title")).toString().toStdString(),
                                               BarButtonItemStyle::Plain,
                                               action.empty() ? Action{} : scene->info->actions.at(action)(controller));
    bar->setImageName(b.value(QStringLiteral("image")).toString().toStdString());
    bar->setAccessibilityLabel(b.value(QStringLiteral("accessibilityLabel")).toString().toStdString());
    if (std::string(side) == "left") {
      controller->navigationItem().setLeftBarButtonItem(bar);
    } else {
      controller->navigationItem().setRightBarButtonItem(bar);
    }
  }

  if (node.contains(QStringLiteral("view"))) {
    QJsonObject viewNode = node.value(QStringLiteral("view")).toObject();
    const ClassInfo* info = scene->info;
    // The view tree is built only when the loader is called. The node is copied into it, so it
    // does not depend on the scene, and the controller comes in as an argument: a shared pointer
    // to it, captured in its own member, would keep it alive for good.
    controller->sceneViewLoader = [viewNode, info](ViewController& c) {
      return tree::build(viewNode, *info, c.shared_from_this(), nullptr,
                         std::make_shared<View>(tree::frameOf(viewNode, Screen::main().bounds())));
    };
  }

  std::string rootScene = node.value(QStringLiteral("rootScene")).toString().toStdString();
  if (!rootScene.empty()) {
    auto nav = std::dynamic_pointer_cast<NavigationController>(controller);
    if (!nav) throw LoadError("storyboard " + name_ + ", scene \"" + identifier + "\": only a navigation controller has a root scene");
    // The root screen is made by this same method, so it gets its title, buttons and loader too,
    // and is put on the stack without animation.
    nav->setViewControllers({instantiateViewController(rootScene)}, false);
  }
  return controller;
}

std::vector<std::string> Storyboard::unconnectedOutlets(const std::string& identifier) {
  auto it = scenes_.find(identifier);
  // An unknown identifier gives an empty list, the same answer as a fully connected scene; check
  // hasScene first where the difference matters.
  if (it == scenes_.end()) return {};
  auto scene = it->second;
  std::vector<std::string> connected;
  if (scene->node.contains(QStringLiteral("view"))) {
    // Finds the connected outlets by really building the tree on a throwaway controller, with
    // tree::build noting the names. A scene without a view skips this, so all its class's outlets
    // count as missing.
    auto controller = scene->info->make();
    QJsonObject viewNode = scene->node.value(QStringLiteral("view")).toObject();
    tree::build(viewNode, *scene->info, controller, &connected, std::make_shared<View>());
  }
  std::vector<std::string> missing;
  for (const auto& name : scene->info->outletOrder) {
    if (std::find(connected.begin(), connected.end(), name) == connected.end()) missing.push_back(name);
  }
  return missing;
}

}  // namespace ui
