#pragma once
// Platform-internal: the reusable cells of one table or collection view by
// reuse identifier, and how to make a new one for each identifier.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

template <class Cell>
class ReusePool {
 public:
  using Factory = std::function<std::shared_ptr<Cell>()>;

  // A later registration for an identifier replaces the earlier one.
  void registerFactory(const std::string& identifier, Factory factory) { factories_[identifier] = std::move(factory); }

  // A waiting cell of the identifier, else a new one when the identifier is
  // registered, else null.
  std::shared_ptr<Cell> dequeue(const std::string& identifier) {
    auto& waiting = waiting_[identifier];
    if (!waiting.empty()) {
      auto cell = waiting.back();
      waiting.pop_back();
      cell->prepareForReuse();
      return cell;
    }
    auto it = factories_.find(identifier);
    if (it == factories_.end()) return nullptr;
    auto cell = it->second();
    if (cell) cell->setReuseIdentifier(identifier);
    return cell;
  }

  // A cell that left the screen waits for its next use; one without an
  // identifier is let go.
  void enqueue(const std::shared_ptr<Cell>& cell) {
    if (cell && !cell->reuseIdentifier().empty()) waiting_[cell->reuseIdentifier()].push_back(cell);
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<Cell>>> waiting_;
};

}  // namespace ui
