#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"

namespace pebblewalk {

// The positions the dead-end counts of one board may enter, memo hits included. Boards of up to
// FullCountStones stones get MeasureBudget, about a second of counting, and are counted in full
// well within it; larger boards, whose counts come out as lower bounds anyway, get the smaller
// budget, so that their measures too come within about a second beside their many more hints.
// bench/README.md has what the costliest boards need and what larger ones reach.
inline constexpr std::int32_t FullCountStones = 28;
inline constexpr std::uint64_t MeasureBudget = 10'000'000;
inline constexpr std::uint64_t LargeBoardMeasureBudget = 3'000'000;

// The budget for the board of `state`, by its stones in play.
std::uint64_t MeasureBudgetFor(const BoardState& state);

// The wrong starts, or the wrong moves of the steps after the start: their dead ends added up and
// the largest look-ahead among them.
struct MeasureSide {
  std::uint64_t deadEnds = 0;
  int lookAhead = 0;
};

// What kind of puzzle a board is, counted along the hint's walk (the start and moves that solve
// prints). At each step every legal move counts as one, each stone on the open lines a move of
// its own, so passing over a stone and stopping at it are two moves.
//  - goodStarts: the stones from which the board can be cleared;
//  - moves: the moves of the walk, each step either forced (one legal move) or a choice (two or
//    more, good or wrong);
//  - a wrong move (or start) is one after which the board can no longer be cleared. Its dead ends
//    are the positions of the tree of every walk from the position it leads to (that position
//    included, a position reached along two walks counted twice, as a player who tries
//    everything meets it twice); its look-ahead the moves of the longest walk that begins with
//    it, itself included, so a wrong move after which nothing is legal has 1. A wrong start's are
//    those of the walks from it: a start with no legal move has dead ends 1 and look-ahead 0.
//  - exact: false when the budget ran out first; the dead ends and look-aheads are then lower
//    bounds (the walk and the other counts are exact all the same). Counts that would pass
//    2^64 - 1 stay there.
struct BoardMeasures {
  int goodStarts = 0;
  int moves = 0;
  int forced = 0;
  int choices = 0;
  MeasureSide start;
  MeasureSide steps;
  bool exact = true;
  std::uint64_t budget = 0;  // the positions the counts were allowed
  std::vector<Coord> walk;   // the start, then each move's destination
  std::uint64_t nodes = 0;  // positions the dead-end counts entered
  std::size_t states = 0;   // positions they remembered
};

// The measures of the board of `state` (its stones in play, the game waiting for the start)
// along the hint's walk; nullopt when the board cannot be cleared, or the search was stopped by
// the cancel flag in control. The dead-end counts enter at most `budget` positions and remember
// at most control.memoBytes of them (each wrong start or move gets a share, and the shares that
// do not finish are counted on with what the others left); whether a move is wrong is the hint's
// answer.
// `budget` defaults to MeasureBudgetFor(state).
std::optional<BoardMeasures> MeasureBoard(const BoardState& state,
                                          const SearchControl& control = {},
                                          std::optional<std::uint64_t> budget = std::nullopt);

}  // namespace pebblewalk
