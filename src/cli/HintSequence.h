#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

// The hint of a walk that took longest, so that an author can find the hard spot of a board.
struct SlowestHint {
  int move = 0;  // 1 for the walk's first hint (the first position it gives); 0: none asked
  double seconds = 0;
  std::uint64_t nodes = 0;
};

struct HintSequence {
  HintOutcome outcome = HintOutcome::Unsolvable;  // Mark once the board is cleared
  std::vector<Coord> positions;  // the start (when it was still to choose), each move's destination
  SlowestHint slowest;           // counting the last hint, which marks nothing unless it won
};

// Plays the game on from `state` (waiting for the start, or in a game), pressing Hint before
// every move and clicking the marked stone under the play rules, until the board is cleared or a
// hint does not mark a stone. `stats` adds up the cost of every hint.
HintSequence PlayByHints(const BoardState& state, const SearchControl& control, HintStats* stats);

}  // namespace pebblewalk
