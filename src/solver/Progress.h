#pragma once

#include <cstdint>

#include "solver/SearchControl.h"

namespace pebblewalk {

// Counts searched positions, publishes the count and polls the cancel flag every few thousand
// positions, and enforces the optional position limit. `nodes` is the caller's running total.
// `interrupt`, when given, stops the search like the cancel flag but only for the moment: the
// hint raises it when the other side of a race has settled what the search is working on.
class Progress {
 public:
  static constexpr std::uint64_t PollInterval = 2048;

  Progress(const SearchControl& control, std::uint64_t& nodes,
           const std::atomic<bool>* interrupt = nullptr)
      : control_(control), nodes_(nodes), interrupt_(interrupt) {}
  ~Progress() { Publish(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // One more position; false once the search must stop.
  bool Tick() {
    ++nodes_;
    if (OutOfPositions()) return false;
    if (--untilPoll_ != 0) return true;
    untilPoll_ = PollInterval;
    Publish();
    return !Cancelled() && !Interrupted();
  }
  bool Cancelled() const {
    return control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed);
  }
  bool OutOfPositions() const { return control_.nodeLimit != 0 && nodes_ > control_.nodeLimit; }
  bool Interrupted() const {
    return interrupt_ != nullptr && interrupt_->load(std::memory_order_relaxed);
  }
  std::uint64_t Nodes() const { return nodes_; }

 private:
  void Publish() {
    if (control_.nodes != nullptr) control_.nodes->store(nodes_, std::memory_order_relaxed);
  }

  const SearchControl control_;  // a copy: the flag and counter it points to are shared
  std::uint64_t& nodes_;
  const std::atomic<bool>* interrupt_;
  std::uint64_t untilPoll_ = 1;  // the first position already looks at the cancel flag
};

}  // namespace pebblewalk
