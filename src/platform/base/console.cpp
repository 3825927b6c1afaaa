#include "platform/base/console.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace base {
namespace {

// Lines may come from any thread; one mutex keeps each line whole and the
// capture list consistent.
std::mutex& consoleMutex() {
  static std::mutex mutex;
  return mutex;
}

// Live captures, outermost first.
std::vector<std::vector<std::string>*>& captures() {
  static std::vector<std::vector<std::string>*> list;
  return list;
}

}  // namespace

void console(const std::string& line) {
  std::lock_guard<std::mutex> lock(consoleMutex());
  std::cerr << line << '\n';
  std::cerr.flush();
  auto& list = captures();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->push_back(line);
}

ConsoleCapture::ConsoleCapture() {
  std::lock_guard<std::mutex> lock(consoleMutex());
  captures().push_back(&lines_);
}

ConsoleCapture::~ConsoleCapture() {
  std::lock_guard<std::mutex> lock(consoleMutex());
  auto& list = captures();
  list.erase(std::remove(list.begin(), list.end(), &lines_), list.end());
}

bool ConsoleCapture::contains(const std::string& line) const {
  std::lock_guard<std::mutex> lock(consoleMutex());
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace base
