#pragma once

#include <optional>

#include "board/BoardState.h"

namespace pebblewalk {

// The circle the window draws for a stone, in picture units: its centre, and the radii of its
// one-pixel outline's middle, which lies half a pixel inside the cell box the window fills.
struct StoneCircle {
  double x = 0;
  double y = 0;
  double rx = 0;
  double ry = 0;
};

// The circle at `c` on a `width` x `height` picture of the board; nullopt at a size below 1.
std::optional<StoneCircle> StoneCircleAt(const BoardState& state, Coord c, int width, int height);

}  // namespace pebblewalk
