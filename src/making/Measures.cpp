/*
 * Follows one clearing walk through a board and sums up the wrong turns beside it. Each start,
 * then each legal move along the walk, is judged by the hint search; the first good one extends
 * the walk, and each wrong one goes to the tree counter for its size and depth. One counter, with
 * one budget, serves the whole board. No measures come back when a search is stopped, the counter
 * is cancelled or no start clears the board.
 */
#include "making/Measures.h"

#include <algorithm>
#include <limits>

#include "making/WalkTreeCounter.h"
#include "rules/Moves.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

namespace {

// Whether the board can still be cleared from the player's position: the hint's answer.
enum class Verdict { Good, Wrong, Stopped };

// Works on a copy of the board. A position with no stones left is good at once, without asking for
// a hint.
Verdict Judge(const BoardState& board, const Grid& stones, const Walker& player,
              const SearchControl& control) {
  if (IsCleared(stones)) return Verdict::Good;
  BoardState state = board;
  state.Board = stones;
  state.EnterPlayAt(player.previous, player.current);
  switch (FindHint(state, control).outcome) {
    case HintOutcome::Mark:
      return Verdict::Good;
    case HintOutcome::Unsolvable:
      return Verdict::Wrong;
    case HintOutcome::Stopped:
      break;
  }
  return Verdict::Stopped;
}

// The sum stops at the largest 64-bit value instead of wrapping: with room for 3 more, a tree of 5
// positions adds 3.
void AddWrong(MeasureSide& side, const WalkTree& tree, int lookAhead) {
  const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - side.deadEnds;
  side.deadEnds += std::min(room, tree.positions);
  side.lookAhead = std::max(side.lookAhead, lookAhead);
}

}  // namespace

std::optional<BoardMeasures> MeasureBoard(const BoardState& given, const SearchControl& control,
                                          std::uint64_t budget) {
  BoardState board = InPlay(given);
  board.EnterPlayWaitingForStart();
  const Reach reach{board.Cols, board.Rows};
  WalkTreeCounter counter(board.Board, budget, control);
  BoardMeasures measures;

  // The starts, column by column as the hint tries them.
  for (std::int32_t x = 0; x < WalkLimit(board.Cols); ++x)
    for (std::int32_t y = 0; y < WalkLimit(board.Rows); ++y) {
      if (!HasStone(board.Board, x, y)) continue;
      const Walker start{{-1, -1}, {x, y}};
      const Verdict verdict = Judge(board, board.Board, start, control);
      if (verdict == Verdict::Stopped) return std::nullopt;
      if (verdict == Verdict::Good) {
        ++measures.goodStarts;
        if (measures.walk.empty()) measures.walk.push_back(start.current);
        continue;
      }
      const WalkTree tree = counter.Count(counter.PositionOf(board.Board, {x, y}, Heading::None));
      AddWrong(measures.start, tree, tree.longest);
    }
  if (measures.walk.empty()) return std::nullopt;

  // The walk, and at each step every legal move that is not the walk's.
  Grid stones = board.Board;
  Walker player{{-1, -1}, measures.walk.front()};
  while (!IsCleared(stones)) {
    CandidateList moves{};
    const int count = CollectMoves(stones, player, reach, moves);
    ++measures.moves;
    // A step without any legal move would count as a choice, but it then ends in nullopt, so in
    // returned measures forced and choices add up to moves.
    ++(count == 1 ? measures.forced : measures.choices);
    std::optional<Coord> chosen;
    for (int i = 0; i < count; ++i) {
      const Coord to = moves[static_cast<std::size_t>(i)];
      Grid after = stones;
      const Walker next = ApplyMove(after, player, to);
      const Verdict verdict = Judge(board, after, next, control);
      if (verdict == Verdict::Stopped) return std::nullopt;
      if (verdict == Verdict::Good) {
        if (!chosen) chosen = to;
        continue;
      }
      const WalkTree tree = counter.Count(counter.PositionOf(after, to, LastHeading(next)));
      // The wrong move itself is one step more than the tree below it, so a longest of 3 counts as
      // 4; a wrong start is no move and adds nothing.
      AddWrong(measures.steps, tree, tree.longest + 1);
    }
    // A position the hint called clearable has a good move.
    if (!chosen) return std::nullopt;
    // Only the chosen move changes `stones`; the candidates were tried on copies.
    player = ApplyMove(stones, player, *chosen);
    measures.walk.push_back(*chosen);
  }
  if (counter.Cancelled()) return std::nullopt;
  // A counter stopped without being cancelled still yields measures, marked as not exact.
  measures.exact = !counter.Stopped();
  measures.nodes = counter.Nodes();
  measures.states = counter.States();
  return measures;
}

}  // namespace pebblewalk
