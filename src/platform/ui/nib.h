#pragma once
// A nib of the bundle (resources/nibs/<name>.json): one top-level view of a
// registered class (a cell, typically) with its subviews; the outlets belong
// to that top-level view itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/view.h"

namespace ui {

class Nib {
 public:
  // The nib of that name; throws LoadError when the bundle has none or it
  // names an unknown class or outlet.
  static std::shared_ptr<Nib> named(const std::string& name);
  static std::shared_ptr<Nib> fromText(const std::string& name, const std::string& json);
  ~Nib();

  std::string className() const;
  // A new top-level view with its subviews and outlets.
  std::shared_ptr<View> instantiate() const;
  // The outlets of the class that the nib leaves unconnected.
  std::vector<std::string> unconnectedOutlets() const;

 private:
  Nib() = default;
  struct Data;
  std::string name_;
  std::unique_ptr<Data> data_;
};

using NibPtr = std::shared_ptr<Nib>;

}  // namespace ui
