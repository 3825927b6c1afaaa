#pragma once
// Fixed answers that replace the normal answer of a path; thread-safe.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "standin.h"

namespace standin {

class OverrideTable {
 public:
  void set(const std::string& path, Response response);
  void erase(const std::string& path);
  void clear();
  std::optional<Response> find(const std::string& path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Response> responses_;
};

}  // namespace standin
