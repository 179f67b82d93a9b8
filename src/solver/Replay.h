#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"

namespace pebblewalk {

// Plays `moves` on a copy of `board` from (x, y), having come from (px, py) (px == -1: no move
// yet), under the literal search's rules: each destination must be in the candidate list of its
// position. True when every move is legal and the last one leaves the board empty.
bool ReplayClears(const Grid& board, std::int32_t cols, std::int32_t rows, Coord previous,
                  Coord current, const std::vector<Coord>& moves);

}  // namespace pebblewalk
