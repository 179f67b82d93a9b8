#pragma once

#include <vector>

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
};

// Decides which candidate is the first in order that leads to a finish.
//
// The answer is candidate k when k succeeds and every earlier one fails, so only the candidates
// up to the first known success can still decide it. Those questions are attempted in rounds:
// every round gives each open question a node budget twice the last one and the next move order.
// A question is settled only by an attempt that finished, so the answer is exact; the doubling
// keeps one heavy-tailed attempt from holding up a question that another order settles at once,
// and the failure memo carries the finished parts of every attempt over to the next.
HintResult DecideHint(const std::vector<HintCandidate>& plan, const SearchControl& control,
                      HintStats* stats = nullptr);

}  // namespace pebblewalk
