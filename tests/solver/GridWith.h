#pragma once

#include <vector>

#include "board/BoardState.h"

namespace pebblewalk::testdata {

// A grid holding exactly `stones`.
inline Grid GridWith(const std::vector<Coord>& stones) {
  Grid grid{};
  for (const Coord c : stones) SetCell(grid, c.x, c.y, true);
  return grid;
}

// A game in progress on a board of `size`: the player stands on `current` (one of `stones`, as
// the game keeps it) after a move from `previous`.
inline BoardState MidGame(std::int32_t size, const std::vector<Coord>& stones, Coord previous,
                          Coord current) {
  BoardState state;
  state.SetSize(size);
  state.Board = GridWith(stones);
  state.EnterPlayAt(previous, current);
  return state;
}

}  // namespace pebblewalk::testdata
