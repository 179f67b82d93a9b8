// Each shortcut of the turning search checked against plain exhaustive search on small boards:
// turning at every stone, the cuts, the node budgets and the failure memo.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "CutPositions.h"
#include "GridWith.h"
#include "PlainTurningSearch.h"
#include "solver/hint/Hint.h"
#include "solver/literal/LiteralSearch.h"
#include "solver/turning/Cuts.h"
#include "solver/turning/FailureMemo.h"
#include "solver/turning/TurningSearch.h"

namespace pebblewalk {
namespace {

using testdata::CutCase;
using testdata::PlainTurningSearch;

struct SmallBoard {
  Grid grid{};
  std::int32_t size = 0;
};

SmallBoard RandomSmallBoard(std::mt19937& rng) {
  SmallBoard b;
  b.size = 3 + static_cast<std::int32_t>(rng() % 4);
  const int stones = 2 + static_cast<int>(rng() % 9);
  for (int i = 0; i < stones; ++i)
    SetCell(b.grid, static_cast<int>(rng() % static_cast<unsigned>(b.size)),
            static_cast<int>(rng() % static_cast<unsigned>(b.size)), true);
  return b;
}

// Merging runs of straight-on moves loses no game: the literal search succeeds from a start
// exactly when the turning search does along its row or its column, and in mid-game exactly
// when it does from the destination or from a stone beyond it on the same ray.
TEST(SoundnessTest, TurningAtEveryStoneDecidesLikeTheLiteralSearch) {
  std::mt19937 rng(11);
  for (int i = 0; i < 300; ++i) {
    const SmallBoard b = RandomSmallBoard(rng);
    for (std::int32_t x = 0; x < b.size; ++x)
      for (std::int32_t y = 0; y < b.size; ++y) {
        if (!HasStone(b.grid, x, y)) continue;
        const bool literal = SolvableFrom(b.grid, b.size, b.size, x, y);
        const bool turning = PlainTurningSearch(b.grid, x, y, Axis::Row, b.size) ||
                             PlainTurningSearch(b.grid, x, y, Axis::Column, b.size);
        ASSERT_EQ(literal, turning) << "board " << i << " start " << x << "," << y;
      }
  }
}

struct NormalState {
  Stones stones;
  std::int32_t x, y;
  Axis next;
  std::int32_t size;
  Grid grid;
};

// A state the turning search can meet: the position empty and inside the range.
NormalState RandomState(std::mt19937& rng) {
  SmallBoard b = RandomSmallBoard(rng);
  const std::int32_t x = static_cast<std::int32_t>(rng() % static_cast<unsigned>(b.size));
  const std::int32_t y = static_cast<std::int32_t>(rng() % static_cast<unsigned>(b.size));
  SetCell(b.grid, x, y, false);
  return {Stones::FromGrid(b.grid), x, y, rng() % 2 ? Axis::Row : Axis::Column, b.size, b.grid};
}

TEST(SoundnessTest, CutsOnlyRejectStatesThatCannotBeCleared) {
  std::mt19937 rng(12);
  std::map<Cut, int> fired;
  for (int i = 0; i < 20000; ++i) {
    const NormalState s = RandomState(rng);
    if (s.stones.Empty()) continue;
    const Cut cut = FindCut(s.stones, s.x, s.y, s.next);
    ++fired[cut];
    if (cut != Cut::None) {
      ASSERT_FALSE(PlainTurningSearch(s.grid, s.x, s.y, s.next, s.size))
          << "cut " << static_cast<int>(cut) << " state " << i;
    }
  }
  // Every cut must have been put to the test.
  EXPECT_GT(fired[Cut::Unlinked], 100);
  EXPECT_GT(fired[Cut::OddTrail], 100);
}

TEST(SoundnessTest, EachCutOnAFixture) {
  const CutCase cases[] = {
      {"a stone linked to nothing", {{1, 1}, {3, 1}, {5, 5}}, {0, 1}, Axis::Row, Cut::Unlinked},
      {"an L from its corner", {{1, 1}, {3, 1}, {3, 4}}, {0, 1}, Axis::Row, Cut::None},
      // (1, 3) and (5, 4) are each alone in their row and at an end of their column: both would
      // have to come last.
      {"two stones must both come last",
       {{1, 1}, {5, 1}, {1, 3}, {5, 4}},
       {3, 1},
       Axis::Row,
       Cut::OddTrail},
      {"more odd ends than one trail has",
       {{1, 3}, {1, 4}, {3, 1}, {3, 3}, {5, 3}},
       {5, 4},
       Axis::Row,
       Cut::OddTrail},
  };
  for (const CutCase& c : cases) {
    const Grid grid = testdata::GridWith(c.stones);
    EXPECT_EQ(FindCut(Stones::FromGrid(grid), c.at.x, c.at.y, c.next), c.expected) << c.name;
    if (c.expected != Cut::None) {
      EXPECT_FALSE(PlainTurningSearch(grid, c.at.x, c.at.y, c.next, 10)) << c.name;
    }
  }
}

// A budget only ever stops an attempt; it never turns an answer around.
TEST(SoundnessTest, BudgetsSettleNothingWrongly) {
  std::mt19937 rng(13);
  for (int i = 0; i < 500; ++i) {
    const NormalState s = RandomState(rng);
    if (s.stones.Empty()) continue;
    const bool truth = PlainTurningSearch(s.grid, s.x, s.y, s.next, s.size);
    for (std::uint64_t budget : {1, 2, 4, 16, 1 << 20}) {
      FailureMemo memo(1 << 16);
      std::uint64_t nodes = 0;
      NodeCounter counter({}, nodes);
      TurningSearch search(memo, counter);
      for (const MoveOrder order : AllMoveOrders) {
        const Question q{s.stones, static_cast<std::int8_t>(s.x), static_cast<std::int8_t>(s.y),
                         s.next};
        const Attempt a = search.Run(q, budget, order);
        if (a == Attempt::OutOfBudget) continue;
        ASSERT_EQ(a == Attempt::Found, truth) << "state " << i << " budget " << budget;
      }
    }
  }
}

// When a state entered by landing on a stone fails, the frames above that must pass through it fail
// with it, and later states closed off the same way fail at once. On positions met in the middle
// of games, with one memo shared by every order and budget, each attempt that settles a position
// still decides it like plain exhaustive search, and the shortcut is taken.
TEST(SoundnessTest, FailingTogetherSettlesNothingWrongly) {
  std::mt19937 rng(15);
  std::uint64_t together = 0;
  for (int i = 0; i < 1500; ++i) {
    const testdata::Position p = testdata::MidGame(rng);
    const Stones stones = Stones::FromGrid(p.grid);
    if (stones.Empty()) continue;
    const bool truth = PlainTurningSearch(p.grid, p.x, p.y, p.next, p.size);
    FailureMemo memo(1 << 16);
    std::uint64_t nodes = 0;
    NodeCounter counter({}, nodes);
    TurningSearch search(memo, counter);
    const Question q{stones, static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y), p.next};
    for (const std::uint64_t budget : {8, 64, 1 << 20})
      for (const MoveOrder order : AllMoveOrders) {
        const Attempt a = search.Run(q, budget, order, static_cast<std::uint64_t>(i));
        if (a == Attempt::OutOfBudget) continue;
        ASSERT_EQ(a == Attempt::Found, truth)
            << "position " << i << " order " << static_cast<int>(order);
      }
    together += search.FailedTogether();
  }
  EXPECT_GT(together, 100U);
}

TEST(FailureMemoTest, RemembersExactStatesOnly) {
  Grid grid{};
  SetCell(grid, 1, 1, true);
  SetCell(grid, 2, 5, true);
  const Stones a = Stones::FromGrid(grid);
  SetCell(grid, 7, 7, true);
  const Stones b = Stones::FromGrid(grid);
  FailureMemo memo(1 << 20);
  memo.Store(a, {Axis::Row, 1, 0}, 10);
  EXPECT_TRUE(memo.Failed(a, {Axis::Row, 1, 0}));
  EXPECT_FALSE(memo.Failed(a, {Axis::Column, 1, 0}));
  EXPECT_FALSE(memo.Failed(a, {Axis::Row, 1, 1}));
  EXPECT_FALSE(memo.Failed(b, {Axis::Row, 1, 0}));
}

// A search's table is kept for the next search of the thread: it must come back empty, whether
// the last search wrote a little of it or much.
TEST(FailureMemoTest, ATableKeptForTheNextSearchComesBackEmpty) {
  const auto state = [](int i) {
    Grid grid{};
    SetCell(grid, i % 28 + 1, (i / 28) % 28 + 1, true);
    SetCell(grid, 0, i / 784, true);
    return Stones::FromGrid(grid);
  };
  for (const int stored : {3, 20'000}) {
    {
      FailureMemo memo(std::size_t{16} << 20);
      for (int i = 0; i < stored; ++i) memo.Store(state(i), {Axis::Row, 0, 0}, 1);
      ASSERT_GT(memo.Stored(), 0U);
    }
    FailureMemo next(std::size_t{16} << 20);
    for (int i = 0; i < stored; ++i)
      ASSERT_FALSE(next.Failed(state(i), {Axis::Row, 0, 0})) << stored << " stored, entry " << i;
  }
}

TEST(FailureMemoTest, StaysWithinItsBoundAndKeepsTheCostliestProofs) {
  FailureMemo memo(1400);  // room for one bucket of four entries: nothing can grow
  std::vector<Stones> states;
  for (int i = 0; i < 40; ++i) {
    Grid grid{};
    SetCell(grid, i % 30, i / 30 + 1, true);
    states.push_back(Stones::FromGrid(grid));
    memo.Store(states.back(), {Axis::Row, 0, 0}, static_cast<std::uint64_t>(i));
  }
  EXPECT_LE(memo.Bytes(), 1400U);
  EXPECT_TRUE(memo.Failed(states[39], {Axis::Row, 0, 0}));
  EXPECT_FALSE(memo.Failed(states[0], {Axis::Row, 0, 0}));
  FailureMemo none(0);
  none.Store(states[0], {Axis::Row, 0, 0}, 1);
  EXPECT_FALSE(none.Failed(states[0], {Axis::Row, 0, 0}));
}

// Once the SAT solver joins a hint, the memo stops growing but keeps what it has proven.
TEST(FailureMemoTest, CappedGrowthKeepsItsEntriesAndItsSize) {
  auto state = [](int i) {
    Grid grid{};
    SetCell(grid, i % 28 + 1, (i / 28) % 28 + 1, true);
    return Stones::FromGrid(grid);
  };
  auto tag = [](int i) { return StateTag{Axis::Row, static_cast<std::uint8_t>(i / 784 % 30), 0}; };
  FailureMemo memo(std::size_t{1} << 24);
  constexpr int Early = 300;
  for (int i = 0; i < Early; ++i) memo.Store(state(i), tag(i), 1000);
  auto earlyFound = [&] {
    int found = 0;
    for (int i = 0; i < Early; ++i) found += memo.Failed(state(i), tag(i)) ? 1 : 0;
    return found;
  };
  const int found = earlyFound();
  const std::size_t bytes = memo.Bytes();
  memo.CapGrowth(0);
  EXPECT_EQ(earlyFound(), found);
  for (int i = Early; i < 20000; ++i) memo.Store(state(i), tag(i), 1);
  EXPECT_EQ(memo.Bytes(), bytes);
}

// Whatever the memo's size, even none at all, the hint is the same.
TEST(FailureMemoTest, HintsDoNotDependOnTheMemoSize) {
  std::mt19937 rng(14);
  for (int i = 0; i < 150; ++i) {
    BoardState state;
    state.SetSize(6 + static_cast<std::int32_t>(rng() % 3));
    for (int k = 0; k < 14; ++k)
      SetCell(state.Board, 1 + static_cast<int>(rng() % 6), 1 + static_cast<int>(rng() % 6), true);
    state.EnterPlayWaitingForStart();
    const HintResult full = FindHint(state);
    for (std::size_t bytes : {std::size_t{0}, std::size_t{2048}}) {
      SearchControl control;
      control.memoBytes = bytes;
      ASSERT_EQ(FindHint(state, control), full) << "board " << i << " memo " << bytes;
    }
  }
}

}  // namespace
}  // namespace pebblewalk
