#pragma once
// The requests a server received, for tests to read back; thread-safe.
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "standin.h"

namespace standin {

class RequestLog {
 public:
  static constexpr std::size_t kCapacity = 10000;  // the oldest go first

  void add(ReceivedRequest request);
  std::vector<ReceivedRequest> copy() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::deque<ReceivedRequest> requests_;
};

}  // namespace standin
