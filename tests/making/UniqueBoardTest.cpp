// The unique growth's boards have one way: by the decision the generator trusts, and where the
// exact counter of pick-up orders finishes, by that counter too.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "making/generate/Generate.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"
#include "support/ClearsTheBoard.h"

namespace pebblewalk {
namespace {

using testdata::ClearsTheBoard;

// At the sizes of the published collections' largest: the stones asked for, one way as the
// decision finds it, and the same seed gives the same board.
TEST(UniqueBoard, LargeBoardsHaveOneWayByTheDecision) {
  for (const auto& [size, stones] : {std::pair{11, 28}, {15, 40}})
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const GenerateRequest request{size, stones, seed, true};
      const std::optional<BoardState> board = GeneratePuzzle(request);
      ASSERT_TRUE(board) << size << " " << stones << " seed " << seed;
      EXPECT_EQ(std::count(board->Board.begin(), board->Board.end(), 1), stones);
      const OneWayCheck check = CheckOneWay(*board);
      ASSERT_EQ(check.verdict, OneWayCheck::Verdict::One) << size << " seed " << seed;
      EXPECT_TRUE(ClearsTheBoard(*board, check.ways.front()));
      EXPECT_EQ(GeneratePuzzle(request)->Board, board->Board);
    }
}

// Small enough for the counter, which knows nothing of the growth or the decision.
TEST(UniqueBoard, SmallBoardsHaveOneWayByTheCounter) {
  for (const auto& [size, stones] : {std::pair{6, 8}, {7, 10}, {8, 12}, {9, 14}})
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      const std::optional<BoardState> board = GeneratePuzzle({size, stones, seed, true});
      ASSERT_TRUE(board) << size << " " << stones << " seed " << seed;
      const SequenceCount count = CountClearingSequences(*board, 2);
      ASSERT_FALSE(count.stopped);
      EXPECT_EQ(count.count, 1U) << size << " " << stones << " seed " << seed;
    }
}

}  // namespace
}  // namespace pebblewalk
