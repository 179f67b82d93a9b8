#pragma once

#include <optional>
#include <span>
#include <string>

#include "board/BoardState.h"

namespace pebblewalk {

// A game position to give a hint at, or the reason there is none.
struct GamePosition {
  std::optional<BoardState> state;
  std::string error;  // one line naming the move or position at fault
};

// Plays a game on the loaded board (waiting for the start) under the play rules: the first
// click chooses the start, each further one is a move, as `solve` prints them. A click the game
// would ignore, a place no click can reach, or a move that clears the board (after which no
// hint is left to give) is an error.
GamePosition ReplayClicks(const BoardState& loaded, std::span<const Coord> clicks);

// The loaded board as it stands in a game, with the previous position (-1 -1 before the first
// move) and the current one as the game keeps them. A position the game cannot be in is an error.
GamePosition PositionAt(const BoardState& loaded, Coord previous, Coord current);

}  // namespace pebblewalk
