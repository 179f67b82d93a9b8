/*
 * Bundles loose coordinates and bounds into the arguments ListMoves takes.
 */
#include "solver/Candidates.h"

namespace pebblewalk {

int CollectMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 CandidateList& moves, const Grid& board, std::int32_t cols, std::int32_t rows) {
  // Order matters: previous position before current, columns before rows.
  return ListMoves(board, {{px, py}, {x, y}}, {cols, rows}, moves);
}

}  // namespace pebblewalk
