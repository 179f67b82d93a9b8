#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace pebblewalk {

// One line of progress on standard error while long work runs, redrawn in place, as command-line
// users expect, and gone when the work ends. It shows only on a terminal: on a pipe or a file
// nothing is written, so scripts see the same output with or without it. The line is cut to the
// terminal's width, since a line that wrapped could no longer be redrawn in place.
class ProgressLine {
 public:
  // `columns`: the terminal's width; 0 when `err` is no terminal, and nothing is shown.
  ProgressLine(std::ostream& err, int columns);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Redraws the line with `text` and the seconds since the work began, at most ten times a
  // second however often it is called.
  void Show(const std::string& text);
  // Removes the line, so what follows starts on a clean line.
  void Clear();

 private:
  // Since the work began.
  double Seconds() const;

  std::ostream& err_;
  int columns_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace pebblewalk
