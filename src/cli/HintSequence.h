#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/Hint.h"

namespace pebblewalk {

struct HintSequence {
  HintOutcome outcome = HintOutcome::Unsolvable;  // Mark once the board is cleared
  std::vector<Coord> positions;                   // the start, then each move's destination
};

// Plays the board from the moment it waits for the start, pressing Hint before every move and
// clicking the marked stone under the play rules, until the board is cleared or a hint does not
// mark a stone. `stats` adds up the cost of every hint.
HintSequence FollowHints(BoardState state, const SearchControl& control, HintStats* stats);

}  // namespace pebblewalk
