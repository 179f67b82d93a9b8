#pragma once

#include <cstdint>

#include "solver/SearchControl.h"

namespace pebblewalk {

// Counts searched positions, publishes the count and polls the cancel flag every few thousand
// positions, and enforces the optional position limit. `nodes` is the caller's running total.
class Progress {
 public:
  static constexpr std::uint64_t PollInterval = 2048;

  Progress(const SearchControl& control, std::uint64_t& nodes) : control_(control), nodes_(nodes) {}
  ~Progress() { Publish(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // One more position; false once the search must stop.
  bool Tick() {
    ++nodes_;
    if (control_.nodeLimit != 0 && nodes_ > control_.nodeLimit) return false;
    if (--untilPoll_ != 0) return true;
    untilPoll_ = PollInterval;
    Publish();
    return !Cancelled();
  }
  bool Cancelled() const {
    return control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed);
  }
  std::uint64_t Nodes() const { return nodes_; }

 private:
  void Publish() {
    if (control_.nodes != nullptr) control_.nodes->store(nodes_, std::memory_order_relaxed);
  }

  const SearchControl control_;  // a copy: the flag and counter it points to are shared
  std::uint64_t& nodes_;
  std::uint64_t untilPoll_ = 1;  // the first position already looks at the cancel flag
};

}  // namespace pebblewalk
