#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/HintPlan.h"
#include "solver/SearchControl.h"

namespace pebblewalk {

enum class HintOutcome { Mark, Unsolvable, Stopped };

struct HintResult {
  HintOutcome outcome = HintOutcome::Unsolvable;
  Coord at{-1, -1};
  friend bool operator==(const HintResult&, const HintResult&) = default;
};

// What a search cost, for the benchmark.
struct HintStats {
  std::uint64_t nodes = 0;
  std::size_t memoEntries = 0;
  std::size_t peakDepth = 0;
  int attempts = 0;
  int satSettled = 0;          // candidates the SAT side settled before the search did
  bool satOverBudget = false;  // the SAT side gave up for want of memory
};

// Decides which candidate is the first in order that leads to a finish.
//
// The answer is candidate k when k succeeds and every earlier one fails, so only the candidates
// up to the first known success can still decide it. Those questions are attempted in rounds:
// every round gives each open question a node budget twice the last one and the next move order
// (a move hint first gives each question of its first candidate three quick orders in turn).
// The rounds stay with the first open candidate until the SAT solver joins (below): the answer
// waits on that candidate whatever the later ones do.
// A question is settled only by an attempt that finished, so the answer is exact; the doubling
// keeps one heavy-tailed attempt from holding up a question that another order settles at once,
// and the failure memo carries the finished parts of every attempt over to the next. Once the
// budget is large, each attempt is followed by short ones in shuffled orders, which find walks
// that every fixed order misses.
//
// A candidate that holds the search up for long (or a long hint whose memo has filled its share
// of memory) gets a SAT solver on a second thread: from then on the solver works through the open
// candidates in order beside the search, every open candidate has its turn in each round (the
// solver works on the first, so the search readies the others), and whichever side settles a
// candidate first decides it (see SatSide). Both sides give exact verdicts only, so the answer is
// the same whichever wins.
// `state` is the position the plan was made from.
HintResult DecideHint(const BoardState& state, const std::vector<HintCandidate>& plan,
                      const SearchControl& control, HintStats* stats = nullptr);

}  // namespace pebblewalk
