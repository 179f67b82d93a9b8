#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/hint/Hint.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/HintPolicy.h"

namespace pebblewalk {

// Nodes the search may spend on one candidate before its open questions are put to the flow check
// (sat/FlowCheck.h), once each, here on the search's own thread between two attempts. The check
// takes a few milliseconds on the largest boards, a few thousand nodes' worth, so the hints the
// search settles at once never pay for it; a candidate that holds the search up this long is
// often one that the counts along the lines refute at once.
inline constexpr std::uint64_t FlowCheckAfterNodes = 20'000;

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
// `flowAfterNodes` says when the flow check is asked (FlowCheckAfterNodes above).
HintResult DecideHint(const BoardState& state, const std::vector<HintCandidate>& plan,
                      const SearchControl& control, HintStats* stats = nullptr,
                      const SatJoin& sat = {}, std::uint64_t flowAfterNodes = FlowCheckAfterNodes);

}  // namespace pebblewalk
