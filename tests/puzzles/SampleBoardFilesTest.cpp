/*
 * Checks that the built-in layouts survive being saved as puzzle files: one text is pinned down to
 * its CRLF line ends, and the text of each slot is parsed again and compared with its layout.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/BuiltInBoards.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/SampleBoardFiles.h"

namespace pebblewalk {
namespace {

TEST(SampleBoardFiles, SampleOneIsTheStartupBoardSavedByteForByte) {
  EXPECT_EQ(SampleBoardFileName(0), "sample1.txt");
  // Size first, then the number of stones, then one pair per line: 10, 8 and eight pairs.
  EXPECT_EQ(SampleBoardFileText(0),
            "10\r\n8\r\n1 2\r\n2 1\r\n2 2\r\n2 3\r\n2 4\r\n3 3\r\n4 3\r\n4 4\r\n");
}

TEST(SampleBoardFiles, EverySampleReadsBackAsItsLayoutAtTheStartupSize) {
  for (int slot = 0; slot < SampleBoardCount; ++slot) {
    SCOPED_TRACE(BoardNames[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(SampleBoardFileName(slot), "sample" + std::to_string(slot + 1) + ".txt");
    std::istringstream file(SampleBoardFileText(slot));
    const PuzzleReadResult read = ReadPuzzle(file);
    // A malformed read ends the test here, before its fields are compared.
    ASSERT_TRUE(read.WellFormed()) << read.problemText;
    EXPECT_EQ(read.size, 10);
    const std::span<const Coord> layout = BuiltInBoard(slot);
    EXPECT_EQ(read.pairs, std::vector<Coord>(layout.begin(), layout.end()));
    EXPECT_EQ(read.pairsRead, static_cast<std::int64_t>(layout.size()));
  }
}

}  // namespace
}  // namespace pebblewalk
