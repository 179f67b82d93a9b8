#pragma once

#include <cstddef>
#include <cstdint>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/hint/HintPolicy.h"

namespace pebblewalk {

enum class HintOutcome { Mark, Unsolvable, Stopped };

struct HintResult {
  HintOutcome outcome = HintOutcome::Unsolvable;
  Coord at{-1, -1};
  friend bool operator==(const HintResult&, const HintResult&) = default;
};

// What a hint cost, for the benchmark and the command line's --stats.
struct HintStats {
  std::uint64_t nodes = 0;
  std::size_t memoEntries = 0;
  std::size_t peakDepth = 0;
  int attempts = 0;
  int satSettled = 0;          // candidates the SAT side settled before the search did
  int flowSettled = 0;         // questions the flow check refuted
  bool satOverBudget = false;  // the SAT side gave up for want of memory
};

// What the Hint button shows for this state: while waiting for the start, the first stone (column
// by column) from which the board can be cleared; during a game, the first candidate move from
// which it can. The answer is the literal search's answer (LiteralHint.h), found by the turning
// search and the SAT solver. In edit mode (Playing false) the hint does nothing and the result is
// Stopped.
//
// Cleared means cleared as the game's win test sees it: stones beyond the Extent square (left
// there when the size was made smaller) are out of play, and the search leaves them out. Counted,
// they would make every board with one of them "Unsolvable!!", though the player can still win.
//
// Safe to run on a worker thread: the search keeps no global state and only reads `state`, which
// must stay unchanged until it returns (pass a copy to be free of that). Setting the cancel flag
// returns Stopped within a few milliseconds; memory stays within control.hintBytes plus well
// under a megabyte for the search stack. `sat` says when the SAT solver joins, and
// `flowAfterNodes` when the flow check is asked (FlowCheckAfterNodes, DecideHint.h); tests move
// them.
HintResult FindHint(const BoardState& state, const SearchControl& control = {});
HintResult FindHint(const BoardState& state, const SearchControl& control, HintStats* stats,
                    const SatJoin& sat = {});
HintResult FindHint(const BoardState& state, const SearchControl& control, HintStats* stats,
                    const SatJoin& sat, std::uint64_t flowAfterNodes);

// The state as the hint's searches see it: the stones in play only.
BoardState InPlay(const BoardState& state);

// The board as the searches over whole games take it: the stones in play, waiting for the start.
BoardState WaitingForStart(const BoardState& state);

}  // namespace pebblewalk
