#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/turning/TurningSearch.h"

namespace pebblewalk {

// One stone the hint may mark, with the questions of the turning search that decide it: the
// stone leads to a finish exactly when it empties the board at once or any question succeeds.
struct HintCandidate {
  Coord at{-1, -1};
  bool clearsAtOnce = false;
  std::vector<Question> questions;
  // Where a walk that takes this candidate can stand once it starts turning: the start stone
  // itself, or after a move the candidate and every stone beyond it straight on.
  std::vector<Coord> opening;
};

// The hint's candidates in the order the hint tries them: every stone of the index range,
// column by column, when the start is not chosen yet.
std::vector<HintCandidate> PlanStartHint(const BoardState& state);
// ... or the literal candidate moves from the current position during a game.
std::vector<HintCandidate> PlanMoveHint(const BoardState& state);

}  // namespace pebblewalk
