#include "making/measures/Measures.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "making/measures/WalkTreeCounter.h"
#include "rules/Moves.h"
#include "solver/hint/Hint.h"
#include "solver/ways/WayGoesOn.h"

namespace pebblewalk {

namespace {

// A wrong start, or a wrong move of a step after it, with the position it leads to.
struct Wrong {
  TreePosition position;
  bool step = false;
};

void AddWrong(MeasureSide& side, const WalkTree& tree, int lookAhead) {
  const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - side.deadEnds;
  side.deadEnds += std::min(room, tree.positions);
  side.lookAhead = std::max(side.lookAhead, lookAhead);
}

// The budget for the stones in play `stones`.
std::uint64_t BudgetFor(const Grid& stones) {
  return CountStones(stones) <= static_cast<std::size_t>(FullCountStones) ? MeasureBudget
                                                                          : LargeBoardMeasureBudget;
}

}  // namespace

std::uint64_t MeasureBudgetFor(const BoardState& state) {
  return BudgetFor(InPlay(state).Board);
}

std::optional<BoardMeasures> MeasureBoard(const BoardState& given, const SearchControl& control,
                                          std::optional<std::uint64_t> allowed) {
  const BoardState board = WaitingForStart(given);
  const std::uint64_t budget = allowed.value_or(BudgetFor(board.Board));
  // Nothing is counted for a board that cannot be cleared, whose every start is wrong.
  if (FindHint(board, control).outcome != HintOutcome::Mark) return std::nullopt;
  const Reach reach{board.Cols, board.Rows};
  WalkTreeCounter counter(board.Board, control);
  BoardMeasures measures;
  measures.budget = budget;
  std::vector<Wrong> wrong;

  // The starts, column by column as the hint tries them.
  for (std::int32_t x = 0; x < WalkLimit(board.Cols); ++x)
    for (std::int32_t y = 0; y < WalkLimit(board.Rows); ++y) {
      if (!HasStone(board.Board, x, y)) continue;
      const SearchResult on = WayGoesOn(board, board.Board, {-1, -1}, {x, y}, control);
      if (on == SearchResult::Stopped) return std::nullopt;
      if (on == SearchResult::Found) {
        ++measures.goodStarts;
        if (measures.walk.empty()) measures.walk.push_back({x, y});
        continue;
      }
      wrong.push_back({counter.PositionOf(board.Board, {x, y}, Heading::None), false});
    }
  if (measures.walk.empty()) return std::nullopt;

  // The walk, and at each step every legal move that is not the walk's.
  Grid stones = board.Board;
  Walker player{{-1, -1}, measures.walk.front()};
  while (!IsCleared(stones)) {
    CandidateList moves{};
    const int count = CollectMoves(stones, player, reach, moves);
    ++measures.moves;
    ++(count == 1 ? measures.forced : measures.choices);
    std::optional<Coord> chosen;
    for (int i = 0; i < count; ++i) {
      const Coord to = moves[static_cast<std::size_t>(i)];
      Grid after = stones;
      const Walker next = ApplyMove(after, player, to);
      const SearchResult on = WayGoesOn(board, after, next.previous, next.current, control);
      if (on == SearchResult::Stopped) return std::nullopt;
      if (on == SearchResult::Found) {
        if (!chosen) chosen = to;
        continue;
      }
      wrong.push_back({counter.PositionOf(after, to, LastHeading(next)), true});
    }
    // A position the hint called clearable has a good move.
    if (!chosen) return std::nullopt;
    player = ApplyMove(stones, player, *chosen);
    measures.walk.push_back(*chosen);
  }

  // The dead ends. Each wrong start or move gets an equal share of what is left of the budget,
  // so that one vast tree cannot leave the others uncounted, and what a small tree leaves over
  // goes to those after it. The trees a share did not finish are counted again with what is
  // left, from the memo of everything counted so far, until they finish or the budget is spent;
  // each keeps the most that any of its counts reached, all of them lower bounds.
  std::vector<WalkTree> trees(wrong.size(), WalkTree{0, 0});
  std::vector<std::size_t> pending(wrong.size());
  for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = i;
  std::uint64_t left = budget;
  while (!pending.empty()) {
    std::vector<std::size_t> unfinished;
    for (std::size_t k = 0; k < pending.size(); ++k) {
      const std::size_t i = pending[k];
      const std::uint64_t before = counter.Nodes();
      const WalkTree tree = counter.Count(wrong[i].position, left / (pending.size() - k));
      left -= std::min(left, counter.Nodes() - before);
      if (counter.Cancelled()) return std::nullopt;
      if (counter.Stopped()) unfinished.push_back(i);
      trees[i].positions = std::max(trees[i].positions, tree.positions);
      trees[i].longest = std::max(trees[i].longest, tree.longest);
    }
    if (left == 0) {
      measures.exact = unfinished.empty();
      break;
    }
    pending = std::move(unfinished);
  }
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    if (wrong[i].step) {
      AddWrong(measures.steps, trees[i], trees[i].longest + 1);
    } else {
      AddWrong(measures.start, trees[i], trees[i].longest);
    }
  }
  measures.nodes = counter.Nodes();
  measures.states = counter.States();
  return measures;
}

}  // namespace pebblewalk
