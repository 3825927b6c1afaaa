#pragma once
// Diagnostic lines for developers: one line to standard error per call.
// There is no log file and no log level.
#include <functional>
#include <string>
#include <vector>

namespace base {

// Writes `line` and a line break to standard error.
void console(const std::string& line);

// While alive, every console line is also kept in lines() (tests read the
// lines the app writes). Captures nest; the innermost sees the lines first,
// and every live capture sees every line.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& line) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace base
