#pragma once

#include <vector>

#include "board/BoardState.h"
#include "solver/common/Stones.h"
#include "solver/turning/Cuts.h"

namespace pebblewalk::testdata {

// Plain search that turns at every stone: from (x, y) every stone of the line of `next`, no cut
// and no memory. The yardstick for the shortcuts of the turning search on small boards.
inline bool PlainTurningSearch(const Grid& grid, std::int32_t x, std::int32_t y, Axis next,
                               std::int32_t size) {
  for (std::int32_t t = 0; t < size; ++t) {
    const std::int32_t tx = next == Axis::Column ? x : t;
    const std::int32_t ty = next == Axis::Column ? t : y;
    if ((tx == x && ty == y) || !HasStone(grid, tx, ty)) continue;
    Grid work = grid;
    ClearPath(work, x, y, tx, ty);
    if (IsCleared(work) || PlainTurningSearch(work, tx, ty, Other(next), size)) return true;
  }
  return false;
}

// A position and the cut the turning search must find there (Cut::None: none may fire).
struct CutCase {
  const char* name;
  std::vector<Coord> stones;
  Coord at;
  Axis next;
  Cut expected;
};

}  // namespace pebblewalk::testdata
