#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/hint/Hint.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/HintPolicy.h"

namespace pebblewalk {

// Decides which candidate of `plan` is the first in order that leads to a finish; `state` is the
// position the plan was made from.
//
// The answer is candidate k when k succeeds and every earlier one fails, so only the candidates
// up to the first known success can still decide it. Their questions are attempted in rounds
// under the schedule of HintPolicy.h, and a question is settled only by an attempt that
// finished, so the answer is exact.
//
// A candidate that holds the search up for long (or a long hint whose memo has filled its share
// of memory) gets a SAT solver on a second thread (SatSide.h): from then on the solver works
// through the open candidates in order beside the search, and whichever side settles a candidate
// first decides it. Both sides give exact verdicts only, so the answer is the same whichever wins.
HintResult DecideHint(const BoardState& state, const std::vector<HintCandidate>& plan,
                      const SearchControl& control, HintStats* stats = nullptr,
                      const SatJoin& sat = {});

}  // namespace pebblewalk
