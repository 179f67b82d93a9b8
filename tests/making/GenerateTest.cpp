// The same seed gives the same board, byte for byte, as it always has: authors keep seeds in
// their notes, and a published board must be made again from its seed. The files are pinned by
// a hash of the puzzle file each request writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "making/generate/Generate.h"
#include "puzzles/PuzzleFile.h"
#include "solver/hint/Hint.h"
#include "solver/ways/OneWay.h"
#include "support/Fnv1a.h"

namespace pebblewalk {
namespace {

struct PinnedBoard {
  GenerateRequest request;
  std::uint64_t hash;
};

class GenerateTest : public testing::TestWithParam<PinnedBoard> {};

TEST_P(GenerateTest, TheSeedGivesThePinnedBoard) {
  const auto& [request, hash] = GetParam();
  const std::optional<BoardState> board = GeneratePuzzle(request);
  ASSERT_TRUE(board);
  EXPECT_EQ(std::count(board->Board.begin(), board->Board.end(), 1), request.stones);
  const std::string file = FormatPuzzle(*board);
  EXPECT_EQ(Fnv1a(file), hash) << file;
  // Clearable, and for a unique board clearable in one way only.
  EXPECT_EQ(FindHint(*board).outcome, HintOutcome::Mark);
  if (request.unique) {
    EXPECT_EQ(CheckOneWay(*board).verdict, OneWayCheck::Verdict::One);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GenerateTest,
                         testing::Values(PinnedBoard{{10, 12, 1, false}, 0xf53d3b7e9726c4e8ULL},
                                         PinnedBoard{{10, 12, 2, false}, 0x06fd636dc780dab7ULL},
                                         PinnedBoard{{10, 12, 42, false}, 0x0ce36ebde3a1c9c7ULL},
                                         PinnedBoard{{29, 150, 1, false}, 0x65707255138aae93ULL},
                                         PinnedBoard{{29, 150, 7, false}, 0x34d2d07e154a2ecdULL},
                                         PinnedBoard{{5, 16, 3, false}, 0xaa3880174b7d818bULL},
                                         PinnedBoard{{8, 12, 1, true}, 0xb0ee9d10091101ceULL},
                                         PinnedBoard{{8, 12, 2, true}, 0x88158faf26b9c540ULL},
                                         PinnedBoard{{8, 12, 3, true}, 0xc4424a05c8a4223bULL},
                                         PinnedBoard{{11, 28, 1, true}, 0x92d25ba1aaf5512cULL},
                                         PinnedBoard{{11, 28, 3, true}, 0xcdf9061344041890ULL}),
                         [](const testing::TestParamInfo<PinnedBoard>& info) {
                           const GenerateRequest& r = info.param.request;
                           return std::string(r.unique ? "unique" : "walk") +
                                  std::to_string(r.size) + "x" + std::to_string(r.stones) + "seed" +
                                  std::to_string(r.seed);
                         });

}  // namespace
}  // namespace pebblewalk
