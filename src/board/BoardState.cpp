/*
 * Implements the operations that touch many cells of a board at once. Some work on the square
 * given by an extent, clamped to the array, while IsCleared and CountStones look at the whole
 * array, including stones outside that square.
 */
#include "board/BoardState.h"

#include <algorithm>

namespace pebblewalk {

void FillSquare(Grid& grid, std::int32_t extent, bool stone) {
  const std::int32_t limit = WalkLimit(extent);
  for (std::int32_t x = 0; x < limit; ++x)
    for (std::int32_t y = 0; y < limit; ++y) SetCell(grid, x, y, stone);
}

void CopySquare(const Grid& from, Grid& to, std::int32_t extent) {
  const std::int32_t limit = WalkLimit(extent);
  for (std::int32_t x = 0; x < limit; ++x)
    for (std::int32_t y = 0; y < limit; ++y) SetCell(to, x, y, HasStone(from, x, y));
}

Grid StonesInPlay(const Grid& grid, std::int32_t extent) {
  Grid inPlay{};
  // The copy leaves cells beyond the extent at the zero they start with, so IsCleared on the
  // result judges only the square in play.
  CopySquare(grid, inPlay, extent);
  return inPlay;
}

void ClearPath(Grid& grid, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
  // Cells outside the array are never stones, so the walk is limited to the array.
  if (cx == x) {
    const std::int32_t from = std::max(std::min(y, cy), 0);
    const std::int32_t to = std::min(std::max(y, cy), MaxGrid - 1);
    for (std::int32_t r = from; r <= to; ++r) SetCell(grid, x, r, false);
  } else {
    const std::int32_t from = std::max(std::min(x, cx), 0);
    const std::int32_t to = std::min(std::max(x, cx), MaxGrid - 1);
    for (std::int32_t c = from; c <= to; ++c) SetCell(grid, c, y, false);
  }
}

bool IsCleared(const Grid& grid) {
  return std::all_of(grid.begin(), grid.end(), [](std::uint8_t cell) { return cell == 0; });
}

std::size_t CountStones(const Grid& grid) {
  return static_cast<std::size_t>(
      std::count_if(grid.begin(), grid.end(), [](std::uint8_t cell) { return cell != 0; }));
}

void ApplyStartupBoard(BoardState& state) {
  // Sets Extent to 11, so positions 0 to 10 are in play.
  state.SetSize(10);
  // Written in this order on a board that is empty at start; it is not cleared first.
  constexpr Coord kStartupStones[] = {{2, 1}, {1, 2}, {2, 2}, {2, 3},
                                      {3, 3}, {4, 3}, {2, 4}, {4, 4}};
  for (const Coord c : kStartupStones) SetCell(state.Board, c.x, c.y, true);
}

}  // namespace pebblewalk
