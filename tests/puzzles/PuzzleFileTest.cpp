/*
 * Pins down the puzzle text format from three sides: the bytes written for a board, what the
 * readers get out of a text, and what loading that result does to a game in progress. Data runs
 * from text through PuzzleReadResult into BoardState and Picture, and the loading tests go through
 * the real reader, so a reader failure can show up there too. Tables of named cases share one test
 * body per suite. StartupBytes ties the ends together: it is the writer's expected output and also
 * input for reading and loading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/PuzzleFile.h"
#include "support/FifoWithoutWriter.h"

namespace pebblewalk {
namespace {

using test::PlainDrawing;
using test::SamePixels;
using test::StonesIn;

// Size, stone count, then one pair per line, column before row, in ascending order of column and
// then row. The order matters because the writer is compared with this byte for byte.
constexpr char StartupBytes[] =
    "10\r\n8\r\n1 2\r\n2 1\r\n2 2\r\n2 3\r\n2 4\r\n3 3\r\n4 3\r\n4 4\r\n";

// Sets cells straight on the board without checking them against the size, so a case can place
// stones outside the square.
BoardState WithStones(std::int32_t size, std::vector<Coord> stones) {
  BoardState state;
  state.SetSize(size);
  for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
  return state;
}

class ReadFile : public test::TempFolder {};

// A tool reads a FIFO as it comes (a shell's process substitution is one); the window's reader
// takes regular files only, so that a FIFO nobody writes cannot keep it waiting.
TEST_F(ReadFile, ToolWaitsForFifoWriterWindowRefusesFifo) {
  const std::string pipe = PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a FIFO blocks until the other end is opened too, so writer and reader need separate
  // threads.
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << "4\n1\n2 3\n"; });
  const std::optional<PuzzleReadResult> read = ReadPuzzleFile(pipe);
  // Joined before any ASSERT, which returns from the test on failure: destroying a thread that is
  // still joinable ends the whole process.
  writer.join();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->pairs, (std::vector<Coord>{{2, 3}}));

  const testing_support::FifoWithoutWriter unwritten(PathOf("unwritten"));
  ASSERT_TRUE(unwritten.Created());
  // A plain blocking open would wait here for good, as nothing opens the other end. A folder and a
  // missing name must give the same empty result.
  EXPECT_FALSE(ReadRegularPuzzleFile(unwritten.Path()).has_value());
  EXPECT_FALSE(ReadRegularPuzzleFile(dir_.string()).has_value());
  EXPECT_FALSE(ReadRegularPuzzleFile(PathOf("missing.txt")).has_value());
}

// The window's reader reads a regular file to its end, past what one read of it takes in.
TEST_F(ReadFile, WindowReadsRegularFileAcrossManyReads) {
  const std::string path = PathOf("padded.txt");
  // The padding puts the size and count after byte 200,000 and the pairs after byte 300,000, so a
  // reader that stops early misses some of them. The last number has no newline after it and is
  // ended by the end of the file.
  WriteText(path, std::string(200'000, ' ') + "4\n2\n" + std::string(100'000, '\n') + "2 3\n1 1");
  const std::optional<PuzzleReadResult> read = ReadRegularPuzzleFile(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->WellFormed());
  EXPECT_EQ(read->pairs, (std::vector<Coord>{{2, 3}, {1, 1}}));
}

// One board and the exact text expected for it. The name becomes part of the test's name, so it
// must be unique in the suite and hold only letters, digits and underscores.
struct FormatCase {
  std::string name;
  BoardState state;
  std::string bytes;
  // Lets GoogleTest show the case by name in its output instead of dumping the members.
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, WritesExactBytes) {
  EXPECT_EQ(FormatPuzzle(GetParam().state), GetParam().bytes);
}

// The count line gives the stones written, not the stones on the board. At size 3 the coordinates
// 0 to 3 count, so (4,1) and (1,4) drop out of five stones and the count is 3. The output is
// sorted whatever order the stones were set in. At size -3 no coordinate qualifies, so even the
// stone at (0,0) is left out and the count is 0.
INSTANTIATE_TEST_SUITE_P(
    Boards, Format,
    ::testing::Values(FormatCase{"StartupBoard", test::StartupState(), StartupBytes},
                      FormatCase{"EmptyBoard", WithStones(10, {}), "10\r\n0\r\n"},
                      // Both edge lines 0 and Cols are in the square; Extent and beyond are not.
                      FormatCase{"EdgeLinesIncludedBeyondLeftOut",
                                 WithStones(3, {{4, 1}, {3, 3}, {0, 0}, {1, 4}, {0, 3}}),
                                 "3\r\n3\r\n0 0\r\n0 3\r\n3 3\r\n"},
                      FormatCase{"LargestSize", WithStones(29, {{29, 29}, {0, 29}, {29, 0}}),
                                 "29\r\n3\r\n0 29\r\n29 0\r\n29 29\r\n"},
                      FormatCase{"NegativeSize", WithStones(-3, {{0, 0}}), "-3\r\n0\r\n"}),
    [](const auto& info) { return info.param.name; });

// 4 bytes for the size line, 3 for the count line and 8 pairs of 5 bytes each: 4 + 3 + 40 = 47.
TEST(Format, StartupBoardIsTheFortySevenBytesAtSizeTen) {
  EXPECT_EQ(FormatPuzzle(test::StartupState()).size(), 47u);
}

struct ReadCase {
  std::string name;
  std::string text;
  // Empty when the number could not be read, which differs from a size of 0 or below: those are
  // read as they stand. The same holds for the count.
  std::optional<std::int32_t> size;
  std::optional<std::int32_t> count;
  std::vector<Coord> pairs;
  // Whether as many pairs were read as the count asks for. It is independent of the problem: pairs
  // outside the board are reported, yet the reading can still be complete.
  bool complete;
  PuzzleProblem problem;
  // Last and defaulted, so that only the rows with skipped pairs need to give it.
  std::int64_t pairsOutside = 0;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Read : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Read, ReadsValuesPairsAndFirstProblem) {
  const ReadCase& c = GetParam();
  std::istringstream in(c.text);
  const PuzzleReadResult read = ReadPuzzle(in);
  EXPECT_EQ(read.size, c.size);
  EXPECT_EQ(read.count, c.count);
  EXPECT_EQ(read.pairs, c.pairs);
  EXPECT_EQ(read.complete, c.complete);
  EXPECT_EQ(read.problem, c.problem);
  EXPECT_EQ(read.pairsOutside, c.pairsOutside);
  // The text must be empty exactly when there is no problem, so callers may test either one.
  EXPECT_EQ(read.problemText.empty(), c.problem == PuzzleProblem::None) << read.problemText;
}

constexpr auto None = PuzzleProblem::None;
constexpr auto Max32 = std::numeric_limits<std::int32_t>::max();
constexpr auto Min32 = std::numeric_limits<std::int32_t>::min();

// The limits for a pair are 0 to 29 whatever the size says, so size 0 still keeps (1,1). A skipped
// or repeated pair uses up its share of the count: "10 4 1 1 30 2 -1 5 2 2" reads four pairs,
// keeps two, counts two outside and is complete. Once the count is met the rest is not looked at,
// so "2junk" ends as a valid 2. A pair with only its column read is dropped, as in "10 4 1 1 2 2
// 3".
INSTANTIATE_TEST_SUITE_P(
    Files, Read,
    ::testing::Values(
        ReadCase{"Startup",
                 StartupBytes,
                 10,
                 8,
                 {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}},
                 true,
                 None},
        ReadCase{"CountGoverns", "5\n2\n1 1\n2 2\n3 3\n", 5, 2, {{1, 1}, {2, 2}}, true, None},
        ReadCase{"PairsSplitOverLines",
                 "7 3 1\n1\t2\n  2\r\n\n3 4",
                 7,
                 3,
                 {{1, 1}, {2, 2}, {3, 4}},
                 true,
                 None},
        ReadCase{"SignsAndEveryKindOfSpace", "\v+9\f\r-0\n", 9, 0, {}, true, None},
        ReadCase{"Size35", "35 2 1 1 28 28", 35, 2, {{1, 1}, {28, 28}}, true, None},
        ReadCase{"SizeZero", "0 1 1 1", 0, 1, {{1, 1}}, true, None},
        ReadCase{"NegativeSize", "-4 0", -4, 0, {}, true, None},
        ReadCase{"NegativeCountReadsNoPairs", "10 -5 1 1", 10, -5, {}, true, None},
        ReadCase{"Extremes",
                 "-2147483648 2147483647",
                 Min32,
                 Max32,
                 {},
                 false,
                 PuzzleProblem::FewerPairs},
        ReadCase{"AnythingAfterLastPairIgnored", "10 1 2 2junk 9 9", 10, 1, {{2, 2}}, true, None},
        ReadCase{"RepeatedPairListedOnce", "10 3 1 1 1 1 2 2", 10, 3, {{1, 1}, {2, 2}}, true, None},
        ReadCase{"PairsOutsideBoardSkipped",
                 "10 4 1 1 30 2 -1 5 2 2",
                 10,
                 4,
                 {{1, 1}, {2, 2}},
                 true,
                 PuzzleProblem::PairOutsideBoard,
                 2},
        ReadCase{"EmptyFile", "", std::nullopt, std::nullopt, {}, false, PuzzleProblem::NoSize},
        ReadCase{
            "OnlySpace", " \r\n\t", std::nullopt, std::nullopt, {}, false, PuzzleProblem::NoSize},
        ReadCase{"SizeNotANumber",
                 "abc 2 1 1",
                 std::nullopt,
                 std::nullopt,
                 {},
                 false,
                 PuzzleProblem::NotANumber},
        ReadCase{"SignWithoutDigits",
                 "- 5",
                 std::nullopt,
                 std::nullopt,
                 {},
                 false,
                 PuzzleProblem::NotANumber},
        ReadCase{"NoCount", "10\r\n", 10, std::nullopt, {}, false, PuzzleProblem::NoCount},
        ReadCase{
            "CountNotANumber", "10 x5 1 1", 10, std::nullopt, {}, false, PuzzleProblem::NotANumber},
        // As with `>>`, a number ends at the first character that is not a digit.
        ReadCase{"FractionEndsAtPoint", "10 1.5 1 1", 10, 1, {}, false, PuzzleProblem::NotANumber},
        ReadCase{"CutShortKeepsCompletePairs",
                 "10 4 1 1 2 2 3",
                 10,
                 4,
                 {{1, 1}, {2, 2}},
                 false,
                 PuzzleProblem::FewerPairs},
        ReadCase{"NonNumberKeepsPairsBefore",
                 "10 3 1 1 x 2 3 3",
                 10,
                 3,
                 {{1, 1}},
                 false,
                 PuzzleProblem::NotANumber},
        ReadCase{
            "RowNotANumber", "10 2 1 1 2 #", 10, 2, {{1, 1}}, false, PuzzleProblem::NotANumber},
        ReadCase{"TooLargeFor32Bits",
                 "10 2 1 1 2147483648 2",
                 10,
                 2,
                 {{1, 1}},
                 false,
                 PuzzleProblem::NotANumber},
        ReadCase{"TooSmallFor32Bits",
                 "-2147483649 0",
                 std::nullopt,
                 std::nullopt,
                 {},
                 false,
                 PuzzleProblem::NotANumber},
        ReadCase{"HugeNumber",
                 "10 99999999999999999999999999999999",
                 10,
                 std::nullopt,
                 {},
                 false,
                 PuzzleProblem::NotANumber},
        // The first problem is kept even when a later one stops the reading.
        ReadCase{"OutsideThenCutShort",
                 "10 3 1 30 2 -1 5",
                 10,
                 3,
                 {},
                 false,
                 PuzzleProblem::PairOutsideBoard,
                 2}),
    [](const auto& info) { return info.param.name; });

TEST(Read, ProblemTextNamesLineAndValue) {
  struct Case {
    std::string text;
    std::int64_t line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"", 1, "line 1: the file ends before the grid size"},
      {"10\r\n", 2, "line 2: the file ends before the stone count"},
      {"10\n3\n1 1\nx 2\n", 4, "line 4: the column of pair 2 is not a decimal integer: \"x\""},
      {"10\n2\n1 1\n2 \x01z", 4, "line 4: the row of pair 2 is not a decimal integer: \"\\x01z\""},
      {"10\n2\n1 1\n99999999999 2\n", 4,
       "line 4: the column of pair 2 is outside the 32-bit range: \"99999999999\""},
      {"10\n3\n1 1\n2 2\n", 5, "line 5: the file ends after 2 of 3 stone pairs"},
      {"10\n2\n1 1\n2 30\n", 4, "line 4: pair 2 (2 30) lies outside 0 to 29"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    const PuzzleReadResult read = ReadPuzzle(in);
    EXPECT_EQ(read.problemLine, c.line) << c.text;
    EXPECT_EQ(read.problemText, c.message);
  }
}

// A count far larger than the file, and a file far larger than the board: one pass, the pairs
// bounded by the board.
TEST(Read, LongFileKeepsEachCellOnce) {
  std::string text = "29\n2000000\n";
  // 30 and 7 share no factor, so the pairs run through all 30 * 7 = 210 combinations before
  // repeating.
  for (int k = 0; k < 1000000; ++k)
    text += std::to_string(k % 30) + " " + std::to_string(k % 7) + "\n";
  std::istringstream in(text);
  const PuzzleReadResult read = ReadPuzzle(in);
  // Repeats count as read, so this is the number of pairs in the file, while the list below holds
  // 210.
  EXPECT_EQ(read.pairsRead, 1000000);
  EXPECT_EQ(read.pairs.size(), 30u * 7u);
  EXPECT_EQ(read.problem, PuzzleProblem::FewerPairs);
}

PuzzleReadResult ReadText(const std::string& text) {
  std::istringstream in(text);
  return ReadPuzzle(in);
}

struct ApplyCase {
  std::string name;
  std::string text;
  // The size the board must have after loading, which is lower than the one in the text when that
  // exceeds 29.
  std::int32_t size;
  // The text ApplyPuzzle must return: the size in use after loading, in decimal.
  std::string field;
  friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Apply : public ::testing::TestWithParam<ApplyCase> {};

// Loaded over the start-up board in the middle of a game, with a stone outside every square.
TEST_P(Apply, SetsSizeClearsSquareSetsPairsRedrawsAndWaitsForStart) {
  const ApplyCase& c = GetParam();
  BoardState state = test::StartupState();
  // Turned off first, so that finding it on afterwards proves the load did it.
  state.AwaitingStart = false;
  SetCell(state.Board, 29, 29, true);
  // Gives the saved board known stones, so that a load which also touched it would be noticed.
  state.SavedBoard = state.Board;
  const Grid savedBefore = state.SavedBoard;
  Picture picture(test::PictureSide, test::PictureSide);
  const PuzzleReadResult read = ReadText(c.text);

  EXPECT_EQ(ApplyPuzzle(state, picture, read), c.field);
  EXPECT_EQ(state.Cols, c.size);
  EXPECT_EQ(state.Rows, c.size);
  EXPECT_EQ(state.Extent, c.size + 1);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);

  // Builds the expected board independently, in the order clear then set; the other way round
  // would wipe the new stones. For "3 3 1 1 3 3 9 9" the square 0 to 3 is cleared, the old stones
  // (2,4), (4,3), (4,4) and (29,29) survive outside it, and (1,1), (3,3) and (9,9) are added.
  Grid expected = test::StartupState().Board;
  SetCell(expected, 29, 29, true);
  FillSquare(expected, state.Extent, false);
  for (const Coord p : read.pairs) SetCell(expected, p.x, p.y, true);
  EXPECT_EQ(StonesIn(state.Board), StonesIn(expected));
  EXPECT_EQ(state.SavedBoard, savedBefore);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(state)));
}

// Sizes 30 and 35 come down to 29, where the square takes in the whole board: the stone at (29,29)
// is cleared, and returns only if the text lists it. A text cut short still applies the pairs it
// completed.
INSTANTIATE_TEST_SUITE_P(
    Files, Apply,
    ::testing::Values(
        ApplyCase{"Startup", StartupBytes, 10, "10"},
        ApplyCase{"Size35OpensAt29", "35 3 1 1 28 28 29 29", 29, "29"},
        ApplyCase{"Size30OpensAt29", "30 0", 29, "29"}, ApplyCase{"Size29", "29 1 5 5", 29, "29"},
        ApplyCase{"SizeZero", "0 1 1 1", 0, "0"}, ApplyCase{"NegativeSize", "-7 1 1 1", -7, "-7"},
        ApplyCase{"SmallSizeStonesBeyond", "3 3 1 1 3 3 9 9", 3, "3"},
        // An unreadable size keeps the old one and still clears its square.
        ApplyCase{"SizeUnreadable", "abc", 10, "10"}, ApplyCase{"EmptyFile", "", 10, "10"},
        ApplyCase{"CutShort", "12 3 1 1 2", 12, "12"},
        ApplyCase{"PairsOutsideSkipped", "10 3 30 30 -1 0 2 2", 10, "10"}),
    [](const auto& info) { return info.param.name; });

// A size of 0 or less leaves nothing to draw but the background and its outline.
TEST(Apply, SizeZeroOrLessDrawsBackgroundAlone) {
  for (const char* text : {"0 1 1 1", "-3 1 1 1"}) {
    BoardState state = test::StartupState();
    Picture picture(test::PictureSide, test::PictureSide);
    ApplyPuzzle(state, picture, ReadText(text));
    // Skips the outermost pixel on each side, where the outline runs. ASSERT rather than EXPECT
    // stops at the first wrong pixel instead of reporting up to 498 * 498 of them.
    for (int y = 1; y < test::PictureSide - 1; ++y)
      for (int x = 1; x < test::PictureSide - 1; ++x)
        ASSERT_EQ(picture.PixelAt(x, y), clWhite) << text << " at " << x << "," << y;
  }
}

// Stones on the border lines or beyond the grid are stored but never drawn.
TEST(Apply, StonesBeyondInteriorStoredNotDrawn) {
  BoardState state = test::StartupState();
  Picture picture(test::PictureSide, test::PictureSide);
  ApplyPuzzle(state, picture, ReadText("5\r\n5\r\n0 2\r\n2 2\r\n2 5\r\n5 2\r\n7 7\r\n"));
  // All the start-up stones lie within 0 to 5 and are cleared, so just the five loaded ones
  // remain.
  EXPECT_EQ(StonesIn(state.Board), (std::vector<Coord>{{0, 2}, {2, 2}, {2, 5}, {5, 2}, {7, 7}}));

  BoardState interior = state;
  interior.Board = {};
  SetCell(interior.Board, 2, 2, true);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(interior)));
  // Not vacuous: each border stone, if drawn, would show on the picture's edges.
  for (const Coord c : {Coord{0, 2}, Coord{2, 5}, Coord{5, 2}}) {
    // A fresh drawing each time, so that every border stone is shown to make a difference on its
    // own.
    Picture bordered = PlainDrawing(interior);
    DrawStoneAt(bordered, state, c.x, c.y);
    EXPECT_FALSE(SamePixels(picture, bordered)) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace pebblewalk
