#pragma once

#include "board/BoardState.h"
#include "rules/Replay.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk::testdata {

// A pick-up order played as moves from stone to stone through the rule book: each next stone
// lies on a line with the last, so each step is a move of its own. True when it clears the board.
inline bool ClearsTheBoard(const BoardState& state, const PickUpOrder& order) {
  if (order.empty()) return false;
  return ReplayClears(state.Board, {state.Cols, state.Rows}, {{-1, -1}, order.front()},
                      {order.begin() + 1, order.end()});
}

}  // namespace pebblewalk::testdata
