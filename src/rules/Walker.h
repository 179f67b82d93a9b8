#pragma once

#include "board/BoardState.h"
#include "rules/Heading.h"

namespace pebblewalk {

// Where the player stands and where the last move came from. A previous column of -1 means no
// move has been made since the start; its row is then not looked at.
//
// Whether the stone under the player is still on the grid (the game keeps it there until the
// player leaves it) or already gone (the searches take it with the move) makes no difference to
// the rule: the current position is never a destination, and the next move clears it anyway.
struct Walker {
  Coord previous{-1, -1};
  Coord current;
  constexpr bool FirstMove() const { return previous.x == -1; }
  friend bool operator==(const Walker&, const Walker&) = default;
};

// The player of a game.
inline Walker WalkerOf(const BoardState& state) {
  return {{state.PrevX, state.PrevY}, {state.CurX, state.CurY}};
}

// Which way the last move went, as the rule reads the two positions. A previous position on the
// current row is a move along the row, from whichever side it lies on; anything else counts as a
// move along the column. So a previous position equal to the current one reads as a move to the
// left, and one on neither line as a move along the column, up when it lies below. The game
// never produces either, but a saved game (the command line's --at) can name them, and one
// reading of every pair of positions keeps the hint, the searches and the replay in agreement.
constexpr Heading LastHeading(const Walker& walker) {
  if (walker.FirstMove()) return Heading::None;
  const Coord from = walker.previous;
  const Coord at = walker.current;
  if (from.y == at.y) return from.x >= at.x ? Heading::Left : Heading::Right;
  return from.y > at.y ? Heading::Up : Heading::Down;
}

}  // namespace pebblewalk
