/*
 * Turns a JSON description into views. fromText parses the text once, looks up the class it names
 * and has the rest validated, so bad input ends in a LoadError before a Nib is returned. The kept
 * JSON then serves repeated calls of instantiate, which makes a new object of that class and
 * builds its contents from the JSON.
 */
#include "platform/ui/nib.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "platform/ui/bundle.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/view_tree.h"

namespace ui {

struct Nib::Data {
  QJsonObject node;
  const ClassInfo* info = nullptr;
};

// Defined here, where Data is complete, because unique_ptr needs the full type to delete it.
Nib::~Nib() = default;

std::shared_ptr<Nib> Nib::named(const std::string& name) {
  auto text = Bundle::main().contents("nibs/" + name + ".json");
  if (!text) throw LoadError("nib \"" + name + "\" is not in the bundle");
  return fromText(name, *text);
}

std::shared_ptr<Nib> Nib::fromText(const std::string& name, const std::string& json) {
  auto nib = std::shared_ptr<Nib>(new Nib());
  nib->name_ = name;
  nib->data_ = std::make_unique<Data>();
  std::string where = "nib " + name;
  QJsonParseError err;
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &err);
  // A well-formed JSON array is refused here too, though the parser then has no error to report.
  if (!doc.isObject()) throw LoadError(where + ": not a JSON object (" + err.errorString().toStdString() + ")");
  nib->data_->node = doc.object();
  std::string cls = nib->data_->node.value(QStringLiteral("class")).toString().toStdString();
  nib->data_->info = ClassRegistry::shared().find(cls);
  if (!nib->data_->info) throw LoadError(where + ": unknown class \"" + cls + "\"");
  // The top-level view's own class is checked; its outlets and actions, and
  // its subviews', belong to that class.
  QJsonObject inner = nib->data_->node;
  inner.remove(QStringLiteral("class"));
  tree::validate(inner, *nib->data_->info, where);
  return nib;
}

std::string Nib::className() const { return data_->info->name; }

std::shared_ptr<View> Nib::instantiate() const {
  auto top = std::dynamic_pointer_cast<View>(data_->info->make());
  if (!top) throw LoadError("nib " + name_ + ": class " + data_->info->name + " is not a view");
  QJsonObject inner = data_->node;
  inner.remove(QStringLiteral("class"));
  tree::build(inner, *data_->info, top, nullptr, top);
  // Runs last, so the view finds its subviews and outlets in place.
  top->awakeFromNib();
  return top;
}

std::vector<std::string> Nib::unconnectedOutlets() const {
  // Builds a throwaway view just to collect the names that get connected; awakeFromNib is not
  // called on it.
  auto top = std::dynamic_pointer_cast<View>(data_->info->make());
  std::vector<std::string> connected;
  QJsonObject inner = data_->node;
  inner.remove(QStringLiteral("class"));
  tree::build(inner, *data_->info, top, &connected, top);
  std::vector<std::string> missing;
  // The result follows the order of outletOrder, not that of the JSON.
  for (const auto& name : data_->info->outletOrder) {
    if (std::find(connected.begin(), connected.end(), name) == connected.end()) missing.push_back(name);
  }
  return missing;
}

}  // namespace ui
