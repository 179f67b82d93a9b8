#include "making/mend/OneStoneChange.h"

#include <algorithm>
#include <cstdint>

#include "solver/hint/Hint.h"

namespace pebblewalk {

namespace {

// Whether `at` lies strictly between `from` and `to`, which share a line.
bool Between(Coord from, Coord to, Coord at) {
  if (from.x == to.x && at.x == from.x)
    return std::min(from.y, to.y) < at.y && at.y < std::max(from.y, to.y);
  if (from.y == to.y && at.y == from.y)
    return std::min(from.x, to.x) < at.x && at.x < std::max(from.x, to.x);
  return false;
}

PickUpOrder CarryEdit(PickUpOrder way, const StoneEdit& edit) {
  if (edit.kind == StoneEdit::Kind::Remove) {
    std::erase(way, edit.at);
    return way;
  }
  for (std::size_t i = 0; i + 1 < way.size(); ++i)
    if (Between(way[i], way[i + 1], edit.at)) {
      way.insert(way.begin() + static_cast<std::ptrdiff_t>(i) + 1, edit.at);
      return way;
    }
  way.push_back(edit.at);
  return way;
}

}  // namespace

bool IsMove(const BoardChange& change) {
  return change.size() == 2 && change[0].kind != change[1].kind;
}

GatheredWays GatherKnownWays(const BoardState& board, std::size_t most,
                             const SearchControl& control) {
  GatheredWays gathered;
  gathered.known.board = WaitingForStart(board);
  gathered.check = GatherWays(gathered.known.board, most, control);
  if (gathered.check.verdict != OneWayCheck::Verdict::Stopped)
    gathered.known.ways = gathered.check.ways;
  return gathered;
}

BoardState ApplyChange(const BoardState& board, std::span<const StoneEdit> change) {
  BoardState changed = board;
  for (const StoneEdit& edit : change)
    SetCell(changed.Board, edit.at.x, edit.at.y, edit.kind == StoneEdit::Kind::Add);
  return changed;
}

PickUpOrder CarryWay(PickUpOrder way, std::span<const StoneEdit> change) {
  for (const StoneEdit& edit : change) way = CarryEdit(std::move(way), edit);
  return way;
}

std::size_t CommonStart(const PickUpOrder& a, const PickUpOrder& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

bool ClearsInOrder(const Grid& board, const PickUpOrder& order) {
  return HeldPickUps(board, order) == order.size() && CountStones(board) == order.size();
}

OneWayCheck DecideChange(const KnownWays& known, std::span<const StoneEdit> change,
                         const SearchControl& control) {
  const BoardState changed = ApplyChange(known.board, change);
  std::vector<PickUpOrder> standing;
  for (const PickUpOrder& way : known.ways) {
    PickUpOrder carried = CarryWay(way, change);
    if (!ClearsInOrder(changed.Board, carried)) continue;
    if (std::ranges::find(standing, carried) != standing.end()) continue;
    standing.push_back(std::move(carried));
    if (standing.size() == 2) {
      OneWayCheck check;
      check.verdict = OneWayCheck::Verdict::Several;
      check.parting = CommonStart(standing[0], standing[1]);
      check.ways = std::move(standing);
      return check;
    }
  }
  if (standing.size() == 1) return CheckOneWayAlong(changed, standing.front(), control);
  return CheckOneWay(changed, control);
}

}  // namespace pebblewalk
