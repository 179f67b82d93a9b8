#pragma once

#include <cstdint>

#include "solver/common/SearchControl.h"

namespace pebblewalk {

// Counts the nodes a search visits (one node: one position the search enters), publishes the
// count and polls the cancel flag every few thousand nodes, and enforces the optional node limit.
// `nodes` is the caller's running total. `interrupt`, when given, stops the search like the cancel
// flag but only for the moment: the hint raises it when the other side of a race has settled what
// the search is working on.
class NodeCounter {
 public:
  static constexpr std::uint64_t PollInterval = 2048;

  NodeCounter(const SearchControl& control, std::uint64_t& nodes,
              const std::atomic<bool>* interrupt = nullptr)
      : control_(control), nodes_(nodes), interrupt_(interrupt) {}
  ~NodeCounter() { Publish(); }
  NodeCounter(const NodeCounter&) = delete;
  NodeCounter& operator=(const NodeCounter&) = delete;

  // One more node; false once the search must stop.
  bool Tick() {
    ++nodes_;
    if (OutOfNodes()) return false;
    if (--untilPoll_ != 0) return true;
    untilPoll_ = PollInterval;
    Publish();
    return !Cancelled() && !Interrupted();
  }
  bool Cancelled() const {
    return control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed);
  }
  bool OutOfNodes() const { return control_.nodeLimit != 0 && nodes_ > control_.nodeLimit; }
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
