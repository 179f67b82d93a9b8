// The leaves test checked against plain exhaustive search: random positions, positions met in the
// middle of games on boards laid along a walk, and fixtures where it alone refutes.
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

struct Tally {
  int refuted = 0;       // the leaves test says hopeless
  int onlyByLeaves = 0;  // ... where the other cuts say nothing
};

Tally CheckLeaves(Position (*make)(std::mt19937&), std::uint32_t seed, int positions) {
  std::mt19937 rng(seed);
  Tally tally;
  for (int i = 0; i < positions; ++i) {
    const Position p = make(rng);
    const Stones stones = Stones::FromGrid(p.grid);
    if (stones.Empty() || LeavesAllowAWalk(stones, p.x, p.y, p.next)) continue;
    ++tally.refuted;
    if (FindCut(stones, p.x, p.y, p.next) == Cut::None) ++tally.onlyByLeaves;
    EXPECT_FALSE(PlainTurningSearch(p.grid, p.x, p.y, p.next, p.size))
        << "position " << i << " at " << p.x << "," << p.y;
  }
  return tally;
}

// Only hopeless positions are refuted, whether or not another cut would have refuted them first.
TEST(LeavesTest, RefutesOnlyPositionsThatCannotBeCleared) {
  const Tally scattered = CheckLeaves(&Scattered, 41, 400000);
  const Tally midGame = CheckLeaves(&MidGame, 42, 100000);
  std::cout << scattered.refuted << " scattered and " << midGame.refuted
            << " mid-game positions refuted; " << scattered.onlyByLeaves + midGame.onlyByLeaves
            << " of them by the leaves alone\n";
  EXPECT_GT(scattered.onlyByLeaves, 400);
  EXPECT_GT(midGame.onlyByLeaves, 30);
}

// From 24 stones on, the search's cuts include the leaves test, computed there from the fixed
// stones that the parity test has found: the two must agree.
TEST(LeavesTest, TheSearchAppliesItOnLargerPositions) {
  std::mt19937 rng(43);
  int refuted = 0;
  for (int i = 0; i < 20000; ++i) {
    Position p;
    p.size = 8 + static_cast<std::int32_t>(rng() % 6);
    std::uniform_int_distribution<int> cell(0, p.size - 1);
    for (int k = 24 + static_cast<int>(rng() % 16); k > 0; --k)
      SetCell(p.grid, cell(rng), cell(rng), true);
    p.x = cell(rng);
    p.y = cell(rng);
    SetCell(p.grid, p.x, p.y, false);
    p.next = testdata::RandomAxis(rng);
    const Stones stones = Stones::FromGrid(p.grid);
    if (stones.count < 24) continue;
    const Cut cut = FindCut(stones, p.x, p.y, p.next);
    const bool open = LeavesAllowAWalk(stones, p.x, p.y, p.next);
    if (cut == Cut::Leaves) ++refuted;
    EXPECT_EQ(cut == Cut::Leaves,
              cut != Cut::Unlinked && cut != Cut::OddTrail && cut != Cut::EndWall && !open)
        << "position " << i;
  }
  EXPECT_GT(refuted, 20);
}

TEST(LeavesTest, Fixtures) {
  const CutCase cases[] = {
      // (3, 1) and (3, 4) are alone in their rows, so only the last stone can be one of them, and
      // (3, 4) has nothing below it: it is the last. (3, 1) must then be passed over along
      // column 3, from (3, 0), the only stone above it. With (3, 0) landed on too, rows 3 and 4
      // each end an odd part of the trail's graph, and the walk starts on neither.
      {"one of two lonely stones last, the other passed",
       {{3, 0}, {3, 1}, {3, 3}, {3, 4}, {4, 0}, {4, 3}},
       {0, 0},
       Axis::Row,
       Cut::Leaves},
      // Without (3, 4): (3, 0), down over (3, 1) to (3, 3), (4, 3), (4, 0).
      {"one lonely stone passed",
       {{3, 0}, {3, 1}, {3, 3}, {4, 0}, {4, 3}},
       {0, 0},
       Axis::Row,
       Cut::None},
  };
  for (const CutCase& c : cases) {
    const Grid grid = GridWith(c.stones);
    const Stones stones = Stones::FromGrid(grid);
    EXPECT_EQ(FindCut(stones, c.at.x, c.at.y, c.next), Cut::None) << c.name << ": too few stones";
    EXPECT_EQ(LeavesAllowAWalk(stones, c.at.x, c.at.y, c.next), c.expected == Cut::None) << c.name;
    EXPECT_EQ(PlainTurningSearch(grid, c.at.x, c.at.y, c.next, 10), c.expected == Cut::None)
        << c.name;
  }
}

}  // namespace
}  // namespace pebblewalk
