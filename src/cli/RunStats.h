#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "cli/HintSequence.h"

namespace pebblewalk {

// What a run of the search cost, written by --stats.
class RunStats {
 public:
  RunStats() : started_(std::chrono::steady_clock::now()) {}

  std::uint64_t nodes = 0;     // positions visited by every search of the run
  std::size_t states = 0;      // positions remembered by them
  int satVerdicts = 0;         // candidates the SAT solver settled before the search did
  bool satOverBudget = false;  // a SAT solver gave up for want of memory
  SlowestHint slowest;         // a walk's slowest hint; runs of a single hint leave it empty

  // Five lines: nodes, states, SAT verdicts, elapsed seconds and the peak resident memory of the
  // process, with that of the largest SAT solver process it started; for a walk, a sixth line
  // with its slowest hint, after the five so that readers of the five need no change.
  void Write(std::ostream& out) const;

 private:
  std::chrono::steady_clock::time_point started_;
};

}  // namespace pebblewalk
