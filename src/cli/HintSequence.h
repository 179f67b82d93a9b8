#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

struct HintSequence {
  HintOutcome outcome = HintOutcome::Unsolvable;  // Mark once the board is cleared
  std::vector<Coord> positions;  // the start (when it was still to choose), each move's destination
};

// Plays the game on from `state` (waiting for the start, or in a game), pressing Hint before
// every move and clicking the marked stone under the play rules, until the board is cleared or a
// hint does not mark a stone. `stats` adds up the cost of every hint.
HintSequence FollowHints(const BoardState& state, const SearchControl& control, HintStats* stats);

}  // namespace pebblewalk
