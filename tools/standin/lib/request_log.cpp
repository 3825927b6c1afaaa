/*
 * Keeps the latest requests in arrival order behind a mutex, dropping the oldest at capacity, and
 * hands them out as a copy.
 */
#include "request_log.h"

namespace standin {

void RequestLog::add(ReceivedRequest request) {
  std::lock_guard lock(mutex_);
  if (requests_.size() >= kCapacity) requests_.pop_front();
  requests_.push_back(std::move(request));
}

std::vector<ReceivedRequest> RequestLog::copy() const {
  std::lock_guard lock(mutex_);
  return {requests_.begin(), requests_.end()};
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

}  // namespace standin
