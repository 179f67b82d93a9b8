#include "cli/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace pebblewalk {

namespace {

constexpr auto RedrawEvery = std::chrono::milliseconds(100);
// Back to the start of the line, and everything to its end erased.
constexpr const char* ClearLine = "\r\x1b[K";

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, int columns) : err_(err), columns_(columns) {}

ProgressLine::~ProgressLine() {
  Clear();
}

double ProgressLine::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressLine::Show(const std::string& text) {
  if (columns_ <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (shown_ && now - last_ < RedrawEvery) return;
  last_ = now;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, ", %.1f s", Seconds());
  std::string line = text + seconds;
  // The last column left free: some terminals wrap as soon as it is written.
  if (line.size() >= static_cast<std::size_t>(columns_))
    line.resize(static_cast<std::size_t>(std::max(columns_ - 1, 0)));
  err_ << ClearLine << line << std::flush;
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  err_ << ClearLine << std::flush;
  shown_ = false;
}

}  // namespace pebblewalk
