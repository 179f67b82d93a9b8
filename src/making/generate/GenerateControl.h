#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace pebblewalk {

// What the making of a board has done so far.
struct GenerateReport {
  int attempts = 0;             // walks laid, or growths of a unique board begun
  std::int32_t mostStones = 0;  // the most stones one attempt reached
  std::uint64_t nodes = 0;      // positions searched to confirm or grow them
  bool stopped = false;         // the cancel flag ended the work before its effort was spent
};

// What the caller, perhaps on another thread, shares with the making of a board.
struct GenerateControl {
  // Set to true to stop; polled often enough to stop within a fraction of a second.
  const std::atomic<bool>* cancel = nullptr;
  // Called on the making thread now and then with the work so far, for a progress display.
  std::function<void(const GenerateReport&)> progress = {};

  bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
  void Tell(const GenerateReport& report) const {
    if (progress) progress(report);
  }
};

}  // namespace pebblewalk
