/*
 * Walks the board one cell at a time along a heading, either to play a move and record the stones
 * it meets or to find the first stone ahead.
 */
#include "solver/ways/PickUpOrder.h"

#include "rules/Heading.h"

namespace pebblewalk {

void PickUp(Grid& board, Coord from, Coord to, PickUpOrder& order) {
  const Coord step = StepOf(HeadingOfMove(from, to));
  if (step == Coord{0, 0}) return;
  SetCell(board, from.x, from.y, false);
  // Ends only on reaching `to`, so `to` must lie straight ahead of `from`.
  for (Coord c = {from.x + step.x, from.y + step.y};; c = {c.x + step.x, c.y + step.y}) {
    if (HasStone(board, c.x, c.y)) {
      order.push_back(c);
      if (c != to) SetCell(board, c.x, c.y, false);
    }
    if (c == to) break;
  }
}

std::optional<Coord> NearestStone(const Grid& board, Coord at, Heading way) {
  const Coord step = StepOf(way);
  for (Coord c{at.x + step.x, at.y + step.y}; InGrid(c.x, c.y); c = {c.x + step.x, c.y + step.y})
    if (HasStone(board, c.x, c.y)) return c;
  return std::nullopt;
}

}  // namespace pebblewalk
