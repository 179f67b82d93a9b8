// A stone more on a board with one way: the shortcut decision against the exact counter of
// pick-up orders on small boards and against the whole board's decision on larger ones, and the
// thickening's boards, which must have one way and must not depend on the number of threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include "making/generate/Thicken.h"
#include "making/generate/UniqueBoard.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"
#include "support/ClearsTheBoard.h"

namespace pebblewalk {
namespace {

using Verdict = StoneOnTheWayCheck::Verdict;

// The sanitizers make the searches many times slower: they take every fifth place.
#ifdef NDEBUG
constexpr std::int32_t Stride = 1;
#else
constexpr std::int32_t Stride = 5;
#endif

using testdata::ClearsTheBoard;

OneWayBoard Grown(std::int32_t size, std::int32_t stones, std::uint64_t seed) {
  Random random(seed);
  GenerateReport report;
  const std::optional<OneWayBoard> grown =
      GrowUniqueWay(size, stones, random, std::uint64_t{1} << 30, report);
  EXPECT_TRUE(grown) << size << " " << stones << " seed " << seed;
  return grown.value_or(OneWayBoard{});
}

BoardState WithStone(const OneWayBoard& known, Coord at) {
  BoardState state = known.board;
  SetCell(state.Board, at.x, at.y, true);
  return state;
}

// Every free place of small grown boards, and a few thickened ones: where the shortcut decides,
// the counter agrees, and the way it gives clears the board.
TEST(StoneOnTheWay, AgreesWithTheCounterOnEveryPlace) {
  int verdicts[3] = {0, 0, 0};
  for (const auto& [size, stones] : {std::pair{6, 8}, {8, 12}, {9, 14}, {10, 18}})
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      const OneWayBoard known = Grown(size, stones, seed);
      for (std::int32_t x = 1; x < size; ++x)
        for (std::int32_t y = 1; y < size; y += Stride) {
          const Coord at{x, (y + x) % (size - 1) + 1};
          if (HasStone(known.board.Board, at.x, at.y)) continue;
          const StoneOnTheWayCheck check = CheckStoneOnTheWay(known, at, {});
          ++verdicts[static_cast<int>(check.verdict)];
          if (check.verdict == Verdict::Undecided) continue;
          const BoardState board = WithStone(known, at);
          const SequenceCount count = CountClearingSequences(board, 2);
          ASSERT_FALSE(count.stopped);
          const std::uint64_t expected = check.verdict == Verdict::One ? 1 : 2;
          EXPECT_EQ(count.count, expected)
              << size << " seed " << seed << " at " << at.x << " " << at.y;
          if (check.verdict == Verdict::One) {
            EXPECT_TRUE(ClearsTheBoard(board, check.way));
            EXPECT_EQ(check.way[check.index], at);
          }
        }
    }
  // The table reaches every verdict, so the comparison means something.
  EXPECT_GT(verdicts[static_cast<int>(Verdict::One)], 20);
  EXPECT_GT(verdicts[static_cast<int>(Verdict::Several)], 20);
  EXPECT_GT(verdicts[static_cast<int>(Verdict::Undecided)], 0);
}

// On boards past the counter's reach the whole board's decision must agree.
TEST(StoneOnTheWay, AgreesWithTheWholeBoardsDecision) {
  int decided = 0;
  for (const auto& [size, stones, seed] : {std::tuple{15, 40, 1ULL}, {20, 60, 2ULL}}) {
    const OneWayBoard known = Grown(size, stones, seed);
    for (std::int32_t x = 1; x < size; x += 2)
      for (std::int32_t y = 1 + x % 3; y < size; y += 3 * Stride) {
        const Coord at{x, y};
        if (HasStone(known.board.Board, x, y)) continue;
        const StoneOnTheWayCheck check = CheckStoneOnTheWay(known, at, {});
        if (check.verdict == Verdict::Undecided) continue;
        ++decided;
        const OneWayCheck whole = CheckOneWay(WithStone(known, at));
        EXPECT_EQ(whole.verdict, check.verdict == Verdict::One ? OneWayCheck::Verdict::One
                                                               : OneWayCheck::Verdict::Several)
            << size << " at " << x << " " << y;
        if (check.verdict == Verdict::One) {
          EXPECT_EQ(whole.ways.front(), check.way);
        }
      }
  }
  EXPECT_GT(decided, 10);
}

// Thickened boards have one way, by the counter where it finishes and by the decision otherwise,
// and the same seed gives the same board with one thread or several.
TEST(StoneOnTheWay, ThickenedBoardsHaveOneWayWithAnyThreads) {
  for (const auto& [size, grown, stones] : {std::tuple{8, 10, 14}, {10, 16, 22}, {12, 20, 30}})
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      std::optional<BoardState> first;
      for (const int threads : {1, 3}) {
        Random random(seed);
        GenerateReport report;
        std::optional<OneWayBoard> board =
            GrowUniqueWay(size, grown, random, std::uint64_t{1} << 30, report);
        ASSERT_TRUE(board);
        board = ThickenUniqueBoard(std::move(*board), stones, random, std::uint64_t{1} << 30,
                                   report, {}, threads);
        ASSERT_TRUE(board) << size << " seed " << seed;
        EXPECT_EQ(board->way.size(), static_cast<std::size_t>(stones));
        EXPECT_TRUE(ClearsTheBoard(board->board, board->way));
        if (first) {
          EXPECT_EQ(board->board.Board, first->Board) << size << " seed " << seed;
          continue;
        }
        first = board->board;
        const SequenceCount count = CountClearingSequences(board->board, 2);
        if (!count.stopped)
          EXPECT_EQ(count.count, 1U) << size << " seed " << seed;
        else
          EXPECT_EQ(CheckOneWay(board->board).verdict, OneWayCheck::Verdict::One);
      }
    }
}

}  // namespace
}  // namespace pebblewalk
