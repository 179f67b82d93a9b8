#pragma once

#include "board/BoardState.h"
#include "solver/Candidates.h"
#include "solver/HintDriver.h"
#include "solver/ReferenceSearch.h"
#include "solver/SearchControl.h"

namespace pebblewalk {

// What the Hint button shows for this state: while waiting for the start, the first stone (column
// by column) from which the board can be cleared; during a game, the first candidate move from
// which it can. The answer is the literal search's answer, found by the fast search. In edit mode
// (Playing false) the hint does nothing and the result is Stopped.
//
// Cleared means cleared as the game's win test sees it: stones beyond the Extent square (left
// there when the size was made smaller) are out of play, and the search leaves them out. Counted,
// they would make every board with one of them "Unsolvable!!", though the player can still win.
//
// Safe to run on a worker thread: the search keeps no global state and only reads `state`, which
// must stay unchanged until it returns (pass a copy to be free of that). Setting the cancel flag
// returns Stopped within a few milliseconds; memory stays within control.memoBytes plus well
// under a megabyte for the search stack.
HintResult FindHint(const BoardState& state, const SearchControl& control = {});
HintResult FindHint(const BoardState& state, const SearchControl& control, HintStats* stats);

// The same answer through the literal search (for tests and the benchmark).
HintResult FindHintReference(const BoardState& state, const SearchControl& control = {});
HintResult FindHintReference(const BoardState& state, const SearchControl& control,
                             HintStats* stats);

}  // namespace pebblewalk
