#pragma once

#include "board/BoardState.h"

namespace pebblewalk::testdata {

// A snake on a board of size 29 that the literal search follows without ever backing up, one
// stone per move: runs to the right along rows 0, 2, 4, ..., each two stones narrower than the
// one before, joined by a step down at the run's right end and a jump back to the next run's
// first column. 253 stones, a chain of 252 nested moves.
inline Grid SnakeBoard() {
  Grid grid{};
  for (int k = 0; k <= 14; ++k) {
    const int first = k;
    const int last = 28 - k;
    for (int x = first; x <= last; ++x) SetCell(grid, x, 2 * k, true);
    if (k < 14) {
      SetCell(grid, last, 2 * k + 1, true);
      SetCell(grid, first + 1, 2 * k + 1, true);
    }
  }
  return grid;
}

// Every intersection of a board of size 29, lines 0 to 28. The literal search clears it from
// (0, 0) without backing up, spiralling inwards one stone per move to the right and down: a
// chain of about 460 nested moves.
inline Grid FullBoard() {
  Grid grid{};
  for (int x = 0; x < MaxSize; ++x)
    for (int y = 0; y < MaxSize; ++y) SetCell(grid, x, y, true);
  return grid;
}

}  // namespace pebblewalk::testdata
