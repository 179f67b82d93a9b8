#pragma once

#include <vector>

#include "board/BoardState.h"
#include "rules/Moves.h"
#include "rules/Walker.h"

namespace pebblewalk {

// Plays `moves` on a copy of `board` for `walker` under the game's move rule, destinations
// within `reach`. True when every move is legal and the last one leaves the board empty.
bool ReplayClears(const Grid& board, Reach reach, Walker walker, const std::vector<Coord>& moves);

}  // namespace pebblewalk
