/*
 * Derives a stone's outline circle from the pixel box of its cell, passing on CellBox's nullopt.
 */
#include "board/StoneCircle.h"

#include <algorithm>

#include "board/Geometry.h"

namespace pebblewalk {

std::optional<StoneCircle> StoneCircleAt(const BoardState& state, Coord c, int width, int height) {
  const std::optional<Box> box = CellBox(c.x, c.y, width, height, state.Cols, state.Rows);
  if (!box) return std::nullopt;
  // A box from 0 to 50 gives centre 25 and radius 24.5.
  return StoneCircle{(box->left + box->right) / 2.0, (box->top + box->bottom) / 2.0,
                     std::max((box->right - box->left) / 2.0 - 0.5, 0.0),
                     std::max((box->bottom - box->top) / 2.0 - 0.5, 0.0)};
}

}  // namespace pebblewalk
