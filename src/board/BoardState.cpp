#include "board/BoardState.h"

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

void ApplyStartupBoard(BoardState& state) {
  state.SetSize(10);
  // Written in this order on a board that is empty at start; it is not cleared first.
  constexpr Coord kStartupStones[] = {{2, 1}, {1, 2}, {2, 2}, {2, 3},
                                      {3, 3}, {4, 3}, {2, 4}, {4, 4}};
  for (const Coord c : kStartupStones) SetCell(state.Board, c.x, c.y, true);
}

}  // namespace pebblewalk
