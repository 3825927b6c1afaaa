#pragma once
// The classes that storyboards and nibs can name: how to make one, and its
// outlets and actions by name. A class registers itself once, at start-up:
// a second class under a name already taken is refused with a LoadError, which
// at start-up ends the program with a message naming the class.
//
//   UI_REGISTER_CLASS(HwcxController,
//       .outlet("ydhText", &HwcxController::ydhText)
//       .action("submit:", &HwcxController::submit))
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/object.h"
#include "platform/ui/view.h"

namespace ui {

// A storyboard, nib or class that cannot be loaded as written.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ClassInfo {
  std::string name;
  std::function<std::shared_ptr<Object>()> make;
  // Connects a view to the outlet of an instance; false when the view is of
  // the wrong kind.
  std::map<std::string, std::function<bool(Object&, const std::shared_ptr<View>&)>> outlets;
  // The action of an instance, as a control calls it.
  std::map<std::string, std::function<Action(const std::shared_ptr<Object>&)>> actions;
  std::vector<std::string> outletOrder;
};

class ClassRegistry {
 public:
  static ClassRegistry& shared();
  // Throws LoadError when the name is taken.
  void add(ClassInfo info);
  const ClassInfo* find(const std::string& name) const;

 private:
  std::map<std::string, ClassInfo> classes_;
};

template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name, ClassRegistry* into = nullptr) : into_(into) {
    info_.name = std::move(name);
    info_.make = [] { return std::static_pointer_cast<Object>(std::make_shared<C>()); };
  }
  // Registers the class; a name that is taken throws out of the destructor, so
  // that a duplicate stops the registration it was written in.
  ~ClassBuilder() noexcept(false) { (into_ ? *into_ : ClassRegistry::shared()).add(std::move(info_)); }

  // A weak outlet (the usual kind) or a strong one.
  template <class T>
  ClassBuilder& outlet(const std::string& name, std::weak_ptr<T> C::*member) {
    return addOutlet<T>(name, [member](C& c, const std::shared_ptr<T>& v) { c.*member = v; });
  }
  template <class T>
  ClassBuilder& outlet(const std::string& name, std::shared_ptr<T> C::*member) {
    return addOutlet<T>(name, [member](C& c, const std::shared_ptr<T>& v) { c.*member = v; });
  }
  ClassBuilder& action(const std::string& name, void (C::*method)(Sender)) {
    info_.actions[name] = [method](const std::shared_ptr<Object>& target) {
      return actionOf(std::static_pointer_cast<C>(target), method);
    };
    return *this;
  }

 private:
  template <class T, class F>
  ClassBuilder& addOutlet(const std::string& name, F set) {
    info_.outletOrder.push_back(name);
    info_.outlets[name] = [set](Object& owner, const std::shared_ptr<View>& view) {
      auto typed = std::dynamic_pointer_cast<T>(view);
      if (!typed) return false;
      set(static_cast<C&>(owner), typed);
      return true;
    };
    return *this;
  }
  ClassInfo info_;
  ClassRegistry* into_;
};

}  // namespace ui

#define UI_REGISTER_CLASS_CONCAT2(a, b) a##b
#define UI_REGISTER_CLASS_CONCAT(a, b) UI_REGISTER_CLASS_CONCAT2(a, b)
#define UI_REGISTER_CLASS(Class, ...)                                              \
  namespace {                                                                     \
  const bool UI_REGISTER_CLASS_CONCAT(kRegistered_, __LINE__) = [] {              \
    ::ui::ClassBuilder<Class>(#Class) __VA_ARGS__;                                \
    return true;                                                                  \
  }();                                                                            \
  }
