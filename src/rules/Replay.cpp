/*
 * Judges each move on the grid left by the moves before it.
 */
#include "rules/Replay.h"

namespace pebblewalk {

bool ReplayClears(const Grid& board, Reach reach, Walker walker, const std::vector<Coord>& moves) {
  // A walk without moves fails, even on an already empty board.
  if (moves.empty()) return false;
  Grid work = board;
  for (const Coord to : moves) {
    if (!IsLegalMove(work, walker, to, reach)) return false;
    walker = ApplyMove(work, walker, to);
  }
  return IsCleared(work);
}

}  // namespace pebblewalk
