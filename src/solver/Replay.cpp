/*
 * Checks a walk move by move, collecting the legal destinations afresh from the board as the
 * earlier moves left it.
 */
#include "solver/Replay.h"

#include <algorithm>

#include "solver/Candidates.h"

namespace pebblewalk {

bool ReplayClears(const Grid& board, std::int32_t cols, std::int32_t rows, Coord previous,
                  Coord current, const std::vector<Coord>& moves) {
  // No moves means false, even on a board already empty.
  if (moves.empty()) return false;
  Grid work = board;
  for (const Coord to : moves) {
    CandidateList legal{};
    const int count =
        CollectMoves(previous.x, previous.y, current.x, current.y, legal, work, cols, rows);
    // Entries from count on are only default-filled and must not match.
    if (std::find(legal.begin(), legal.begin() + count, to) == legal.begin() + count) return false;
    ClearPath(work, current.x, current.y, to.x, to.y);
    previous = current;
    current = to;
  }
  return IsCleared(work);
}

}  // namespace pebblewalk
