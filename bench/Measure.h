#pragma once

#include <cstdint>
#include <string>

#include "board/BoardState.h"
#include "solver/hint/Hint.h"

namespace pebblewalk::bench {

// Processor time of this thread: the machine is shared, and wall time would charge the searches
// for other people's work.
double ThreadSeconds();

// Processor time of the whole process: the hint's own thread and the SAT solver beside it.
double ProcessSeconds();

struct Measured {
  double seconds = 0;         // processor time of the calling thread
  double wallSeconds = 0;     // what a player waits
  double processSeconds = 0;  // processor time of every thread of the hint and of its solver
  std::uint64_t nodes = 0;
  std::int64_t peakBytes = 0;
  HintResult result;
};

// One hint by the turning search (or the literal one), timed, with its positions and the growth of
// the process's peak memory.
Measured Measure(const BoardState& state, bool fast, const SearchControl& control = {});

// "(x,y)", "Unsolvable" or "cut-off".
std::string Show(const HintResult& r);

}  // namespace pebblewalk::bench
