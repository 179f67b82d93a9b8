#include "solver/hint/HintPlan.h"

#include <algorithm>

#include "rules/Moves.h"

namespace pebblewalk {

namespace {

Axis AxisOfMove(Coord from, Coord to) {
  return to.x == from.x ? Axis::Column : Axis::Row;
}

struct Range {
  std::int32_t cols;  // columns 0..cols-1 of the array can hold a destination
  std::int32_t rows;
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && x < cols && y >= 0 && y < rows;
  }
};

Range RangeOf(const BoardState& state) {
  return {WalkLimit(state.Cols), WalkLimit(state.Rows)};
}

// Adds the question "clear `stones` from (x, y), next move along `next`" to `candidate`.
//
// Inside the index range the position's own cell is emptied by whichever move comes next, so
// it is dropped at once; and a stone outside the range can then never be picked up, because
// every later move runs between positions inside it. From a position outside the range (only a
// hint for an odd current position gets there) the first moves are expanded here, until the
// position is inside; that takes at most two moves.
void Ask(HintCandidate& candidate, Stones stones, std::int32_t x, std::int32_t y, Axis next,
         Range range) {
  stones.Remove(x, y);
  if (range.Contains(x, y)) {
    if (stones.Empty() || stones.AnyOutside(range.cols, range.rows)) return;
    candidate.questions.push_back(
        {stones, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), next});
    return;
  }
  // The rule book lists every stone of the line of `next` in ascending order, as for a first
  // move (its stones on the other line are not this question's).
  CandidateList moves{};
  const int count =
      CollectMoves(stones.ToGrid(), {{-1, -1}, {x, y}}, {range.cols, range.rows}, moves);
  for (int i = 0; i < count; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    if (next == Axis::Column ? to.x != x : to.y != y) continue;
    Stones after = stones;
    after.ClearPath(next, x, y, to.x, to.y);
    if (after.Empty())
      candidate.clearsAtOnce = true;
    else
      Ask(candidate, after, to.x, to.y, Other(next), range);
  }
}

}  // namespace

std::vector<HintCandidate> PlanStartHint(const BoardState& state) {
  const Range range = RangeOf(state);
  const Stones stones = Stones::FromGrid(state.Board);
  std::vector<HintCandidate> plan;
  for (std::int32_t x = 0; x < range.cols; ++x)
    for (std::int32_t y = 0; y < range.rows; ++y) {
      if (!stones.Has(x, y)) continue;
      HintCandidate& candidate = plan.emplace_back();
      candidate.at = {x, y};
      candidate.opening = {candidate.at};
      // The first move from the start runs along the row or the column; either way every stone
      // of that line is a candidate, and runs of straight-on moves merge as in the search.
      Ask(candidate, stones, x, y, Axis::Row, range);
      Ask(candidate, stones, x, y, Axis::Column, range);
    }
  return plan;
}

std::vector<HintCandidate> PlanMoveHint(const BoardState& state) {
  const Range range = RangeOf(state);
  const Coord cur{state.CurX, state.CurY};
  CandidateList moves{};
  const int count = CollectMoves(state.Board, WalkerOf(state), {state.Cols, state.Rows}, moves);
  std::vector<HintCandidate> plan;
  for (int i = 0; i < count; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    HintCandidate& candidate = plan.emplace_back();
    candidate.at = to;
    candidate.opening = {to};
    Grid work = state.Board;
    ClearPath(work, cur.x, cur.y, to.x, to.y);
    if (IsCleared(work)) {
      candidate.clearsAtOnce = true;
      continue;
    }
    // The literal search goes on from `to` straight ahead or by a turn. Going straight ahead to
    // a stone beyond is the same as having moved there at once; so the candidate succeeds
    // exactly when the turning search succeeds from `to` or from a stone beyond it on this ray,
    // the literal straight-on list giving the stones beyond.
    const Axis axis = AxisOfMove(cur, to);
    const Stones after = Stones::FromGrid(work);
    Ask(candidate, after, to.x, to.y, Other(axis), range);
    CandidateList onward{};
    const int onwardCount = CollectMoves(work, {cur, to}, {state.Cols, state.Rows}, onward);
    for (int j = 0; j < onwardCount; ++j) {
      const Coord beyond = onward[static_cast<std::size_t>(j)];
      const bool straight = axis == Axis::Column ? beyond.x == to.x : beyond.y == to.y;
      if (!straight) continue;
      candidate.opening.push_back(beyond);
      Stones further = after;
      further.ClearPath(axis, to.x, to.y, beyond.x, beyond.y);
      if (further.Empty())
        candidate.clearsAtOnce = true;
      else
        Ask(candidate, further, beyond.x, beyond.y, Other(axis), range);
    }
  }
  return plan;
}

}  // namespace pebblewalk
