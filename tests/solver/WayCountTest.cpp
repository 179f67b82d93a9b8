#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "board/BoardState.h"
#include "board/Picture.h"
#include "making/Random.h"
#include "making/generate/Generate.h"
#include "play/Click.h"
#include "rules/Replay.h"
#include "solver/hint/Hint.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"
#include "support/ClearsTheBoard.h"
#include "support/FakeDialogs.h"

namespace pebblewalk {
namespace {

// Every pick-up order of a board found the slow way: every start the hint may mark, then every
// click on every intersection that the game accepts as a move, played by the game itself.
// What a move picks up is read off the board: the stones it took away, nearest first.
class PickUpOrders {
 public:
  explicit PickUpOrders(const BoardState& board) {
    for (std::int32_t x = 0; x < board.Cols; ++x)
      for (std::int32_t y = 0; y < board.Rows; ++y) {
        if (!HasStone(board.Board, x, y)) continue;
        BoardState state = board;
        state.EnterPlayWaitingForStart();
        ApplyClick(state, picture_, InterpretClick(state, {x, y}), dialogs_);
        PickUpOrder order;
        Walk(state, order);
      }
  }

  const std::set<std::vector<std::pair<int, int>>>& All() const { return orders_; }

 private:
  void Walk(const BoardState& state, PickUpOrder& order) {
    for (std::int32_t x = 0; x < state.Extent; ++x)
      for (std::int32_t y = 0; y < state.Extent; ++y) {
        const ClickAction click = InterpretClick(state, {x, y});
        if (click.kind != ClickKind::Move) continue;
        BoardState next = state;
        const ClickResult result = ApplyClick(next, picture_, click, dialogs_);
        const std::size_t before = order.size();
        AppendPickedUp(state, next, order);
        if (result == ClickResult::Won) Record(order);
        if (result == ClickResult::Moved) Walk(next, order);
        order.resize(before);
      }
  }

  static void AppendPickedUp(const BoardState& before, const BoardState& after,
                             PickUpOrder& order) {
    PickUpOrder taken;
    for (std::int32_t x = 0; x < MaxGrid; ++x)
      for (std::int32_t y = 0; y < MaxGrid; ++y)
        if (HasStone(before.Board, x, y) && !HasStone(after.Board, x, y)) taken.push_back({x, y});
    const auto distance = [&](Coord c) {
      return std::abs(c.x - before.CurX) + std::abs(c.y - before.CurY);
    };
    std::ranges::sort(taken, {}, distance);
    order.insert(order.end(), taken.begin(), taken.end());
  }

  void Record(const PickUpOrder& order) {
    std::vector<std::pair<int, int>> cells;
    for (const Coord c : order) cells.emplace_back(c.x, c.y);
    orders_.insert(cells);
  }

  Picture picture_{8, 8};
  testing_support::FakeDialogs dialogs_;
  std::set<std::vector<std::pair<int, int>>> orders_;
};

// Stones scattered anywhere the searches look, border line 0 included: mostly boards that
// cannot be cleared, some with several ways.
BoardState ScatteredBoard(Random& random) {
  BoardState state;
  const auto size = static_cast<std::int32_t>(3 + random.Below(5));
  state.SetSize(size);
  const auto stones = 2 + random.Below(7);
  for (std::uint64_t i = 0; i < stones; ++i)
    SetCell(state.Board, static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size))),
            static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size))), true);
  state.EnterPlayWaitingForStart();
  return state;
}

// Stones laid along a legal walk: always clearable; asked to be unique, the boards the generator
// believes have one way only.
BoardState WalkedBoard(Random& random, bool unique) {
  GenerateRequest request;
  request.unique = unique;
  // Unique boards are quick to find with a few more stones than the board is wide.
  request.size = static_cast<std::int32_t>(5 + random.Below(3));
  request.stones = static_cast<std::int32_t>(unique ? 7 + random.Below(4) : 3 + random.Below(8));
  request.seed = random.Next();
  return GeneratePuzzle(request).value_or(BoardState{});
}

TEST(WayCount, CountsEveryPickUpOrderOfTheGameOnce) {
  constexpr std::uint64_t Unbounded = std::numeric_limits<std::uint64_t>::max();
  Random random(20261216);
  int clearable = 0;
  int several = 0;
  for (int board = 0; board < 450; ++board) {
    const BoardState state =
        board % 3 == 0 ? ScatteredBoard(random) : WalkedBoard(random, board % 3 == 2);
    const std::size_t expected = PickUpOrders(state).All().size();
    const SequenceCount counted = CountClearingSequences(state, Unbounded);
    ASSERT_FALSE(counted.stopped);
    ASSERT_EQ(counted.count, expected) << "board " << board;
    // "Is it unique?" stops at two.
    ASSERT_EQ(CountClearingSequences(state, 2).count, std::min<std::size_t>(expected, 2));
    clearable += expected > 0 ? 1 : 0;
    several += expected > 1 ? 1 : 0;
  }
  // The random boards reach both answers that matter to a puzzle author.
  EXPECT_GT(clearable - several, 50);
  EXPECT_GT(several, 50);
}

using testdata::ClearsTheBoard;

// Stones laid along a walk of 20 to 30 stones, now and then with one taken away or one added:
// the counter still finishes there, and every answer comes up.
BoardState LargerBoard(Random& random) {
  GenerateRequest request;
  request.size = static_cast<std::int32_t>(10 + random.Below(4));
  request.stones = static_cast<std::int32_t>(20 + random.Below(11));
  request.seed = random.Next();
  BoardState state = GeneratePuzzle(request).value_or(BoardState{});
  const auto cell = [&] { return static_cast<std::int32_t>(random.Below(10)); };
  switch (random.Below(3)) {
    case 0:
      SetCell(state.Board, cell(), cell(), true);
      break;
    case 1:
      for (std::int32_t x = cell(), y = 0; y < MaxGrid; ++y)
        if (HasStone(state.Board, x, y)) {
          SetCell(state.Board, x, y, false);
          break;
        }
      break;
    default:
      break;
  }
  return state;
}

// The sanitizers make the searches many times slower: they take every fifth board.
#ifdef NDEBUG
constexpr int Stride = 1;
#else
constexpr int Stride = 5;
#endif

// The decision by the hint's questions gives the counter's answer, and every way it reports is a
// way: it clears the board under the game's rules, and two ways part where it says.
TEST(WayCount, OneWayCheckAgreesWithTheCount) {
  Random random(20261218);
  int counts[3] = {0, 0, 0};
  for (int board = 0; board < 450; board += Stride) {
    const BoardState state = board % 3 == 0   ? ScatteredBoard(random)
                             : board % 3 == 1 ? WalkedBoard(random, board % 6 == 1)
                                              : LargerBoard(random);
    const std::uint64_t count = CountClearingSequences(state, 2).count;
    const OneWayCheck check = CheckOneWay(state);
    using Verdict = OneWayCheck::Verdict;
    const Verdict expected = count == 0   ? Verdict::None
                             : count == 1 ? Verdict::One
                                          : Verdict::Several;
    ASSERT_EQ(check.verdict, expected) << "board " << board;
    // A caller that has the start hint already gets the same answer from what is left to ask.
    const OneWayCheck afterHint = CheckOneWay(state, FindHint(state));
    ASSERT_EQ(afterHint.verdict, check.verdict) << "board " << board;
    ASSERT_EQ(afterHint.ways, check.ways) << "board " << board;
    ASSERT_EQ(afterHint.parting, check.parting) << "board " << board;
    ++counts[count];
    ASSERT_EQ(check.ways.size(), count) << "board " << board;
    for (const PickUpOrder& way : check.ways) ASSERT_TRUE(ClearsTheBoard(state, way));
    if (count == 2) {
      const PickUpOrder& a = check.ways[0];
      const PickUpOrder& b = check.ways[1];
      ASSERT_TRUE(
          std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(check.parting), b.begin()));
      ASSERT_NE(a[check.parting], b[check.parting]);
    }
  }
  std::cout << counts[0] << " boards with no way, " << counts[1] << " with one, " << counts[2]
            << " with more\n";
  // The boards reach all three answers often.
  EXPECT_GT(counts[0], 30 / Stride);
  EXPECT_GT(counts[1], 30 / Stride);
  EXPECT_GT(counts[2], 30 / Stride);
}

TEST(WayCount, PassingOverAStoneAndStoppingOnItAreOneWay) {
  // 1 1, 2 1 and 4 1 in a row: from either end, the stones leave in one order only.
  BoardState state;
  state.SetSize(10);
  for (const std::int32_t x : {1, 2, 4}) SetCell(state.Board, x, 1, true);
  state.EnterPlayWaitingForStart();
  EXPECT_EQ(CountClearingSequences(state, 100).count, 2U);
  EXPECT_EQ(PickUpOrders(state).All(), (std::set<std::vector<std::pair<int, int>>>{
                                           {{1, 1}, {2, 1}, {4, 1}}, {{4, 1}, {2, 1}, {1, 1}}}));
}

}  // namespace
}  // namespace pebblewalk
