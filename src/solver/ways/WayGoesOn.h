#pragma once

#include <cstdint>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"

namespace pebblewalk {

// A game in progress on the board `shape` was loaded as: the stones of `board`, the player at
// `current`, having come from `previous` ({-1, -1} right after the start click).
BoardState GameAt(const BoardState& shape, const Grid& board, Coord previous, Coord current);

// Whether a way clears `stones` once the player has moved from `from` onto `to`, asked as the
// hint's question on GameAt: Found, None, or Stopped when the hint was. `stones` are those the
// move leaves, with the stone at `to` on the grid or already taken, as the caller keeps them; when
// no other stone is left that move alone clears the board, Found without a question. `nodes`, when
// given, grows by the nodes spent.
SearchResult WayGoesOn(const BoardState& shape, const Grid& stones, Coord from, Coord to,
                       const SearchControl& control, std::uint64_t* nodes = nullptr);

}  // namespace pebblewalk
