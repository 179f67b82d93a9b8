/*
 * Judges stone edits by reusing ways already known for the unedited board, so that a full search
 * runs only when none of them survives. GatherKnownWays collects those ways once. DecideChange
 * then carries each through the edits, tests it on a changed copy of the board, and lets the
 * number of distinct survivors choose between an immediate answer, a search along one way and a
 * fresh one.
 */
#include "making/mend/OneStoneChange.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "solver/hint/Hint.h"

namespace pebblewalk {

namespace {

PickUpOrder CarryEdit(PickUpOrder way, const StoneEdit& edit) {
  if (edit.kind == StoneEdit::Kind::Remove) {
    std::erase(way, edit.at);
    return way;
  }
  const std::optional<std::size_t> over = FirstMoveOver(way, edit.at);
  // With `over` at 3 the new stone becomes the fourth pick-up and the later ones shift back by
  // one; with no such move it goes at the end.
  way.insert(way.begin() + static_cast<std::ptrdiff_t>(over.value_or(way.size())), edit.at);
  return way;
}

// The first index at which two pick-up orders differ (the shorter's length when one begins the
// other).
std::size_t CommonStart(const PickUpOrder& a, const PickUpOrder& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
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

bool ClearsInOrder(const Grid& board, const PickUpOrder& order) {
  // Both tests are needed: seven pick-ups may all hold on a board of eight stones and still leave
  // one behind.
  return HeldPickUps(board, order) == order.size() && CountStones(board) == order.size();
}

OneWayCheck DecideChange(const KnownWays& known, std::span<const StoneEdit> change,
                         const SearchControl& control) {
  const BoardState changed = ApplyChange(known.board, change);
  std::vector<PickUpOrder> standing;
  for (const PickUpOrder& way : known.ways) {
    PickUpOrder carried = CarryWay(way, change);
    if (!ClearsInOrder(changed.Board, carried)) continue;
    // Distinct ways can become equal once a stone is gone: A, B, C and A, C, B without B are both
    // A, C. Counting them twice would wrongly report several ways.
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
