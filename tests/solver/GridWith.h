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

}  // namespace pebblewalk::testdata
