// The end-of-walk wall checked against plain exhaustive search: random positions, positions met
// in the middle of games on boards laid along a walk, and one fixture per way the wall refutes.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "CutPositions.h"
#include "GridWith.h"
#include "PlainTurningSearch.h"
#include "solver/turning/Cuts.h"

namespace pebblewalk {
namespace {

using testdata::CutCase;
using testdata::GridWith;
using testdata::MidGame;
using testdata::PlainTurningSearch;
using testdata::Position;
using testdata::Scattered;

// The stones that must come last by the definition of the wall: never passed over (at an end of
// both lines) and alone on one line, the current position on neither line of the next move.
std::vector<LastStone> LastStones(const Position& p, const Stones& stones) {
  std::vector<LastStone> last;
  for (std::int32_t c = 0; c < p.size; ++c)
    for (std::int32_t r = 0; r < p.size; ++r) {
      if (!stones.Has(c, r) || (p.next == Axis::Column ? p.x == c : p.y == r)) continue;
      const LineMask inColumn = stones.column[c] & ~(LineMask{1} << r);
      const LineMask inRow = stones.row[r] & ~(LineMask{1} << c);
      for (const Axis approach : {Axis::Column, Axis::Row}) {
        const LineMask along = approach == Axis::Column ? inColumn : inRow;
        const LineMask across = approach == Axis::Column ? inRow : inColumn;
        const int at = approach == Axis::Column ? r : c;
        const bool bothSides = (along >> at) != 0 && (along & ((LineMask{1} << at) - 1)) != 0;
        if (across == 0 && along != 0 && !bothSides) last.push_back({c, r, approach});
      }
    }
  return last;
}

struct Tally {
  int refuted = 0;     // the wall alone says hopeless
  int onlyByWall = 0;  // ... where the other cuts say nothing
};

Tally CheckWall(Position (*make)(std::mt19937&), std::uint32_t seed, int positions, int walls) {
  std::mt19937 rng(seed);
  Tally tally;
  for (int i = 0; i < positions; ++i) {
    const Position p = make(rng);
    const Stones stones = Stones::FromGrid(p.grid);
    if (stones.Empty()) continue;
    bool refuted = false;
    for (const LastStone f : LastStones(p, stones))
      refuted = refuted || !EndOfWalkPossible(stones, p.x, p.y, p.next, f, walls);
    if (!refuted) continue;
    ++tally.refuted;
    const Cut cut = FindCut(stones, p.x, p.y, p.next);
    if (cut != Cut::Unlinked && cut != Cut::OddTrail) ++tally.onlyByWall;
    EXPECT_FALSE(PlainTurningSearch(p.grid, p.x, p.y, p.next, p.size))
        << "position " << i << " at " << p.x << "," << p.y;
  }
  return tally;
}

// Only hopeless positions are refuted, whether or not another cut would have refuted them first,
// whether the wall looks one or two stones back; looking further back refutes more.
TEST(EndWallTest, RefutesOnlyPositionsThatCannotBeCleared) {
  int refutedBefore = 0;
  for (const int walls : {1, 2}) {
    const Tally scattered = CheckWall(&Scattered, 31, 40000, walls);
    const Tally midGame = CheckWall(&MidGame, 32, 20000, walls);
    std::cout << walls << " walls: " << scattered.refuted << " scattered and " << midGame.refuted
              << " mid-game positions refuted; " << scattered.onlyByWall + midGame.onlyByWall
              << " of them by the end wall alone\n";
    EXPECT_GT(scattered.refuted, 5000);
    EXPECT_GT(midGame.refuted, 500);
    EXPECT_GT(scattered.refuted + midGame.refuted, refutedBefore) << walls << " walls";
    refutedBefore = scattered.refuted + midGame.refuted;
  }
}

// The last stone is f; g the stone landed on second to last.
TEST(EndWallTest, Fixtures) {
  const CutCase cases[] = {
      // f = (4, 2) is reached along row 2 from (2, 2) or (0, 2). From (2, 2), the stone (1, 2)
      // behind it can never be picked up; (0, 2) splits column 0, and (0, 1) and (0, 3) can each
      // go only by the move onto (0, 2).
      {"every stone before the last is walled in",
       {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 1}, {2, 2}, {4, 2}},
       {4, 3},
       Axis::Row,
       Cut::EndWall},
      // f = (2, 3) is reached from (3, 3) only; column 3 then holds (3, 4) below it and (3, 2)
      // above, whose only ways out run over (3, 3). The current position stands on column 3.
      {"the current position does not open the wall",
       {{2, 3}, {3, 0}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 4}},
       {3, 1},
       Axis::Column,
       Cut::EndWall},
      // f = (5, 7) is reached from (5, 1); the move from (1, 1) onto it sweeps nothing, and
      // (1, 4) -> (1, 1) -> (5, 1) -> (5, 7) ends the walk, the last move passing (5, 2) and
      // (5, 4).
      {"a walk through the wall",
       {{1, 1}, {1, 3}, {1, 4}, {2, 4}, {5, 1}, {5, 2}, {5, 4}, {5, 7}},
       {2, 0},
       Axis::Column,
       Cut::None},
  };
  for (const CutCase& c : cases) {
    const Grid grid = GridWith(c.stones);
    EXPECT_EQ(FindCut(Stones::FromGrid(grid), c.at.x, c.at.y, c.next), c.expected) << c.name;
    EXPECT_EQ(PlainTurningSearch(grid, c.at.x, c.at.y, c.next, 10), c.expected == Cut::None)
        << c.name;
  }
}

// f = (3, 0) is reached from g = (3, 4) only, and g from h = (1, 4) only. The wall on row 4 lets
// (1, 4) go its own way, but h splits column 1 in turn: (1, 3) below it and (1, 5) above can each
// go only by the move onto h, and that move comes from one side.
TEST(EndWallTest, TheStoneBeforeTheLastButOneIsAWallToo) {
  const Grid grid =
      GridWith({{3, 0}, {1, 1}, {1, 2}, {5, 2}, {1, 3}, {1, 4}, {3, 4}, {1, 5}, {5, 5}});
  const Stones stones = Stones::FromGrid(grid);
  const LastStone last{3, 0, Axis::Column};
  EXPECT_TRUE(EndOfWalkPossible(stones, 4, 1, Axis::Row, last, 1));
  EXPECT_FALSE(EndOfWalkPossible(stones, 4, 1, Axis::Row, last, 2));
  EXPECT_FALSE(PlainTurningSearch(grid, 4, 1, Axis::Row, 10));
}

}  // namespace
}  // namespace pebblewalk
