#pragma once
// The common base of everything that can send an action or be an action's
// target (views, controls, bar button items, view controllers).
#include <functional>
#include <memory>

namespace ui {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
};

// The sender handed to an action.
using Sender = std::shared_ptr<Object>;
using Action = std::function<void(Sender)>;

// A shared pointer to `self` as its own type; `self` must be owned by a
// shared pointer already.
template <class T>
std::shared_ptr<T> shared(T* self) {
  return std::static_pointer_cast<T>(self->shared_from_this());
}

// An action that calls `method` on `target` while the target lives. Targets
// are not kept alive by the controls that call them.
template <class T>
Action actionOf(const std::shared_ptr<T>& target, void (T::*method)(Sender)) {
  std::weak_ptr<T> weak = target;
  return [weak, method](Sender sender) {
    if (auto t = weak.lock()) ((*t).*method)(std::move(sender));
  };
}

}  // namespace ui
