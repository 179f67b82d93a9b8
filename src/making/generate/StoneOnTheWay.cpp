#include "making/generate/StoneOnTheWay.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "rules/Heading.h"
#include "solver/ways/WayGoesOn.h"

namespace pebblewalk {

namespace {

using Verdict = StoneOnTheWayCheck::Verdict;

// The other ways on from way[k], the stones before it taken and the player having come along the
// way: the stones the player could move onto next instead of way[k + 1]. Each is the nearest
// stone of `rest` in its direction (going further picks that stone up first).
std::vector<Coord> OtherNextStones(const PickUpOrder& way, std::size_t k, const Grid& rest) {
  const Heading last = k == 0 ? Heading::None : HeadingOfMove(way[k - 1], way[k]);
  std::vector<Coord> others;
  for (const Heading next : Directions) {
    if (!MayGo(last, next)) continue;
    const std::optional<Coord> other = NearestStone(rest, way[k], next);
    if (other && *other != way[k + 1]) others.push_back(*other);
  }
  return others;
}

// Whether the stone at `at` has stones toward one side of it at most: a game can only start or
// end on it, never pass over it or go on from it.
bool IsDeadEnd(const Grid& board, Coord at) {
  int sides = 0;
  for (const Heading way : Directions) sides += NearestStone(board, at, way) ? 1 : 0;
  return sides <= 1;
}

}  // namespace

std::optional<std::size_t> WayWithStone(const PickUpOrder& way, Coord added) {
  if (const std::optional<std::size_t> over = FirstMoveOver(way, added)) return over;
  if (way.size() < 2) return std::nullopt;
  // Before the first stone, on one of its lines and not back along the way's first move; or
  // after the last one, not back along its last move. CheckStoneOnTheWay sees that nothing lies
  // between.
  const Heading in = HeadingOfMove(added, way.front());
  if (in != Heading::None && MayGo(in, HeadingOfMove(way[0], way[1]))) return std::size_t{0};
  const std::size_t n = way.size();
  const Heading out = HeadingOfMove(way.back(), added);
  if (out != Heading::None && MayGo(HeadingOfMove(way[n - 2], way[n - 1]), out)) return n;
  return std::nullopt;
}

StoneOnTheWayCheck CheckStoneOnTheWay(const OneWayBoard& known, Coord added,
                                      const SearchControl& control) {
  StoneOnTheWayCheck check;
  const BoardState& shape = known.board;
  if (!InGrid(added.x, added.y) || HasStone(shape.Board, added.x, added.y)) return check;
  const std::optional<std::size_t> at = WayWithStone(known.way, added);
  if (!at) return check;
  const std::size_t index = *at;
  PickUpOrder way = known.way;
  way.insert(way.begin() + static_cast<std::ptrdiff_t>(index), added);
  Grid board = shape.Board;
  SetCell(board, added.x, added.y, true);
  // A stone at an end must be the nearest on its line: the move between it and the old end
  // passes over nothing.
  const std::size_t n = way.size();
  if (index == 0 && NearestStone(board, added, HeadingOfMove(added, way[1])) != way[1])
    return check;
  if (index == n - 1 && NearestStone(board, way[n - 2], HeadingOfMove(way[n - 2], added)) != added)
    return check;

  // The stones of the new way whose questions are not the old board's: those before the new
  // stone (one more stone is left after them), the new stone, and the old first stone when the
  // new one comes before it (it has a move in now). After them the same stones are left and the
  // moves in are the same.
  const std::size_t asked = index == 0 ? 1 : std::min(index, n - 2);
  std::vector<Grid> left(asked + 1);
  Grid rest = board;
  for (std::size_t k = 0; k <= asked; ++k) {
    SetCell(rest, way[k].x, way[k].y, false);
    left[k] = rest;
  }

  // Every way but the new one found failing: Found and Stopped both end the decision.
  const auto fails = [&](const Grid& stones, Coord from, Coord to) {
    ++check.questions;
    const SearchResult on = WayGoesOn(shape, stones, from, to, control, &check.nodes);
    if (on == SearchResult::Found) check.verdict = Verdict::Several;
    return on == SearchResult::None;
  };
  check.index = index;
  for (std::size_t k = asked + 1; k-- > 0;) {
    check.parting = k + 1;
    for (const Coord other : OtherNextStones(way, k, left[k]))
      if (!fails(left[k], way[k], other)) return check;
  }
  check.parting = 0;

  const Coord first = way.front();
  const Coord last = way.back();
  const bool endsFixed = IsDeadEnd(board, first) && IsDeadEnd(board, last);
  for (std::int32_t x = 0; x < shape.Cols; ++x)
    for (std::int32_t y = 0; y < shape.Rows; ++y) {
      const Coord start{x, y};
      if (!HasStone(board, x, y) || start == first || (endsFixed && start != last)) continue;
      if (!fails(board, {-1, -1}, start)) return check;
    }
  check.verdict = Verdict::One;
  check.way = std::move(way);
  return check;
}

}  // namespace pebblewalk
