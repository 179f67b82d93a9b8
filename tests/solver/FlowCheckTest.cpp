// The flow check against plain exhaustive search: it may refute only positions that cannot be
// cleared, and it must refute some that every cut of the turning search lets through.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "CutPositions.h"
#include "GridWith.h"
#include "PlainTurningSearch.h"
#include "solver/sat/FlowCheck.h"
#include "solver/turning/Cuts.h"

namespace pebblewalk {
namespace {

using testdata::PlainTurningSearch;
using testdata::Position;

FlowVerdict Check(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  return CheckFlow(stones, x, y, next, [] { return false; });
}

struct Tally {
  int refuted = 0;
  int passedByTheCuts = 0;  // ... where FindCut says nothing
};

Tally CheckAgainstPlainSearch(Position (*make)(std::mt19937&), std::uint32_t seed, int positions) {
  std::mt19937 rng(seed);
  Tally tally;
  for (int i = 0; i < positions; ++i) {
    const Position p = make(rng);
    const Stones stones = Stones::FromGrid(p.grid);
    if (stones.Empty() || Check(stones, p.x, p.y, p.next) != FlowVerdict::Refuted) continue;
    ++tally.refuted;
    if (FindCut(stones, p.x, p.y, p.next) == Cut::None) ++tally.passedByTheCuts;
    EXPECT_FALSE(PlainTurningSearch(p.grid, p.x, p.y, p.next, p.size))
        << "position " << i << " at " << p.x << "," << p.y;
  }
  return tally;
}

TEST(FlowCheckTest, RefutesOnlyPositionsThatCannotBeCleared) {
  const Tally scattered = CheckAgainstPlainSearch(&testdata::Scattered, 51, 8000);
  const Tally midGame = CheckAgainstPlainSearch(&testdata::MidGame, 52, 2000);
  std::cout << scattered.refuted << " scattered and " << midGame.refuted
            << " mid-game positions refuted; "
            << scattered.passedByTheCuts + midGame.passedByTheCuts
            << " of them pass every cut of the search\n";
  EXPECT_GT(scattered.passedByTheCuts, 20);
  EXPECT_GT(midGame.refuted, 300);
}

// Fixtures: what the counts alone settle, and what they must leave open.
TEST(FlowCheckTest, Fixtures) {
  struct Case {
    const char* name;
    std::vector<Coord> stones;
    Coord at;
    Axis next;
    FlowVerdict expected;
  };
  const Case cases[] = {
      // Every cut of the search lets this through; the counts along the lines do not.
      {"hopeless, and no cut says so",
       {{4, 0}, {1, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {4, 3}, {4, 4}},
       {1, 4},
       Axis::Row,
       FlowVerdict::Refuted},
      {"an L from its corner", {{1, 1}, {3, 1}, {3, 4}}, {0, 1}, Axis::Row, FlowVerdict::Open},
      // A closed loop of four stones away from the start satisfies every count; only the link
      // to the start rules it out.
      {"a loop apart from the start's line",
       {{0, 0}, {2, 2}, {2, 4}, {4, 2}, {4, 4}},
       {0, 1},
       Axis::Column,
       FlowVerdict::Refuted},
  };
  for (const Case& c : cases) {
    const Grid grid = testdata::GridWith(c.stones);
    const Stones stones = Stones::FromGrid(grid);
    EXPECT_EQ(Check(stones, c.at.x, c.at.y, c.next), c.expected) << c.name;
    EXPECT_EQ(PlainTurningSearch(grid, c.at.x, c.at.y, c.next, 10), c.expected == FlowVerdict::Open)
        << c.name;
  }
  const Grid first = testdata::GridWith(cases[0].stones);
  EXPECT_EQ(FindCut(Stones::FromGrid(first), 1, 4, Axis::Row), Cut::None);
}

TEST(FlowCheckTest, AStopAsksNoMore) {
  const Stones stones = Stones::FromGrid(testdata::GridWith({{1, 1}, {3, 1}, {3, 4}}));
  EXPECT_EQ(CheckFlow(stones, 0, 1, Axis::Row, [] { return true; }), FlowVerdict::Stopped);
}

}  // namespace
}  // namespace pebblewalk
