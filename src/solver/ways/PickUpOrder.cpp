/*
 * Walks a board cell by cell along headings to play a move, find the next stone or replay an
 * order; the replay works on its own copy of the board, while playing a move changes the caller's.
 */
#include "solver/ways/PickUpOrder.h"

#include "rules/Heading.h"

namespace pebblewalk {

namespace {

// Whether `at` lies strictly between `a` and `b` on their line.
bool Between(Coord a, Coord b, Coord at) {
  const Heading heading = HeadingOfMove(a, b);
  return heading != Heading::None && HeadingOfMove(a, at) == heading &&
         HeadingOfMove(at, b) == heading;
}

}  // namespace

void PickUp(Grid& board, Coord from, Coord to, PickUpOrder& order) {
  const Coord step = StepOf(HeadingOfMove(from, to));
  // A zero step would never advance the walk below, so a pair without a heading leaves board and
  // order untouched.
  if (step == Coord{0, 0}) return;
  SetCell(board, from.x, from.y, false);
  for (Coord c = {from.x + step.x, from.y + step.y};; c = {c.x + step.x, c.y + step.y}) {
    if (HasStone(board, c.x, c.y)) {
      order.push_back(c);
      // The stone at `to` stays until the next move clears it as its `from`.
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

std::size_t HeldPickUps(const Grid& board, const PickUpOrder& order) {
  if (order.empty() || !HasStone(board, order[0].x, order[0].y)) return 0;
  Grid rest = board;
  SetCell(rest, order[0].x, order[0].y, false);
  Heading last = Heading::None;
  for (std::size_t i = 1; i < order.size(); ++i) {
    const Heading way = HeadingOfMove(order[i - 1], order[i]);
    // The index of the first failure is also the count held: failing at order[2] returns 2, for
    // order[0] and order[1].
    if (!MayGo(last, way) || NearestStone(rest, order[i - 1], way) != order[i]) return i;
    SetCell(rest, order[i].x, order[i].y, false);
    last = way;
  }
  return order.size();
}

std::optional<std::size_t> FirstMoveOver(const PickUpOrder& way, Coord at) {
  // Writing i + 1 < size keeps an empty way from wrapping around. For (0,0), (0,3), (2,3) and `at`
  // (1,3), the second move matches and gives 2.
  for (std::size_t i = 0; i + 1 < way.size(); ++i)
    if (Between(way[i], way[i + 1], at)) return i + 1;
  return std::nullopt;
}

}  // namespace pebblewalk
