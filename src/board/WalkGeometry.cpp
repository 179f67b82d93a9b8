/*
 * Computes circles and arrows in doubles from the board's pixel layout. StoneCircleAt supplies
 * centres, CellSide the cell length, and ArrowBetween scales its shift and widths by that length.
 */
#include "board/WalkGeometry.h"

#include <algorithm>
#include <cmath>

#include "board/Geometry.h"

namespace pebblewalk {

std::optional<StoneCircle> StoneCircleAt(const BoardState& state, Coord c, int width, int height) {
  const std::optional<Box> box = CellBox(c.x, c.y, width, height, state.Cols, state.Rows);
  if (!box) return std::nullopt;
  return StoneCircle{{(box->left + box->right) / 2.0, (box->top + box->bottom) / 2.0},
                     std::max((box->right - box->left) / 2.0 - 0.5, 0.0),
                     std::max((box->bottom - box->top) / 2.0 - 0.5, 0.0)};
}

// Cols and Rows must be at least 1, as they are divisors here.
double CellSide(const BoardState& state, int width, int height) {
  return std::min(width / static_cast<double>(state.Cols),
                  height / static_cast<double>(state.Rows));
}

MoveArrow ArrowBetween(Point from, Point to, double cell, double gap) {
  MoveArrow arrow;
  // The sum equals the distance only along a row or column; the floor keeps the divisions below
  // finite when both points coincide.
  arrow.length = std::max(std::abs(to.x - from.x) + std::abs(to.y - from.y), 1e-9);
  arrow.along = {(to.x - from.x) / arrow.length, (to.y - from.y) / arrow.length};
  // With y downwards, a move right (1, 0) gets (0, 1), which points down.
  arrow.right = {-arrow.along.y, arrow.along.x};
  const double shift = 0.1 * cell;
  arrow.width = std::max(0.1 * cell, 1.0);
  // At a cell of 50 the shaft is 5 wide and the head 15 long and 15 across.
  const double headLength = 3 * arrow.width, headHalf = 1.5 * arrow.width;
  auto at = [&](Point base, double forward, double sideways) {
    return Point{base.x + arrow.along.x * forward + arrow.right.x * (shift + sideways),
                 base.y + arrow.along.y * forward + arrow.right.y * (shift + sideways)};
  };
  arrow.tail = at(from, gap, 0);
  arrow.tip = at(to, -gap, 0);
  arrow.neck = at(to, -gap - headLength, 0);
  arrow.wingA = at(to, -gap - headLength, headHalf);
  arrow.wingB = at(to, -gap - headLength, -headHalf);
  return arrow;
}

}  // namespace pebblewalk
