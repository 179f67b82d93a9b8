/*
 * Checks the stored boards against a separate list written as text, then checks loading them by
 * name. ParseCells turns each text into coordinates, which are compared with the table and with
 * the stones that a load leaves in the grid. Loads run over prepared states, such as a full
 * square, a stone far outside it or a smaller size, so that faults in clearing, storing and
 * drawing show up. Stone lists are compared in order, so they must run by x, then y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/BuiltInBoards.h"

namespace pebblewalk {
namespace {

using test::PlainDrawing;
using test::SamePixels;
using test::StonesIn;

struct Layout {
  int slot;
  std::string name;
  // Checked against the parsed cells, because ParseCells skips text it cannot match and a mistyped
  // pair would otherwise just vanish from the list.
  std::size_t stones;
  // One more than the largest coordinate, which keeps every stone inside the border line: Sample1
  // reaches 4, which gives 5.
  std::int32_t smallestSize;
  std::string cells;  // "(x,y) (x,y) ...", by x then y
  // googletest finds this through argument-dependent lookup and prints the name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const Layout& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

// Every board written out as text, (x,y) cells by x then y, apart from the stored tables.
const std::vector<Layout> ExpectedLayouts = {
    {0, "Sample1", 8, 5, "(1,2) (2,1) (2,2) (2,3) (2,4) (3,3) (4,3) (4,4)"},
    {1, "Sample2", 8, 5, "(1,1) (1,3) (2,2) (2,3) (3,2) (3,4) (4,3) (4,4)"},
    {2, "Sample3", 11, 7, "(2,2) (2,3) (2,4) (2,5) (2,6) (3,4) (3,6) (4,3) (4,4) (5,2) (5,6)"},
    {3, "Sample4", 12, 8,
     "(2,1) (2,2) (3,2) (4,2) (4,4) (4,5) (4,6) (5,1) (5,7) (6,1) (6,7) (7,6)"},
    {4, "Sample5", 13, 8,
     "(3,3) (3,5) (3,6) (3,7) (4,4) (4,6) (4,7) (5,3) (5,5) (6,6) (6,7) (7,3) (7,5)"},
    {5, "Sample6", 13, 7,
     "(2,4) (2,5) (2,6) (3,3) (3,5) (3,6) (4,3) (5,2) (5,3) (5,6) (6,3) (6,5) (6,6)"},
    {6, "Sample7", 13, 8,
     "(2,2) (2,4) (2,5) (3,2) (3,6) (4,2) (4,6) (5,4) (5,5) (6,3) (6,5) (7,3) (7,5)"},
    {7, "Sample8", 17, 7,
     "(1,2) (1,6) (2,1) (2,2) (2,5) (2,6) (3,3) (4,1) (4,2) (4,3) (4,4) (4,6) (5,1) (5,2) (6,1) "
     "(6,4) (6,6)"},
    {8, "Sample9", 19, 8,
     "(2,3) (2,5) (2,6) (3,2) (3,3) (3,5) (4,2) (4,4) (4,6) (5,2) (5,3) (5,4) (6,1) (6,2) (6,3) "
     "(6,5) (7,2) (7,3) (7,4)"},
    {9, "Sample10", 26, 9,
     "(1,1) (1,4) (2,2) (2,3) (2,5) (2,7) (3,3) (3,4) (3,5) (3,7) (4,1) (4,2) (4,5) (5,1) (5,3) "
     "(5,4) (5,6) (5,8) (6,1) (6,4) (6,6) (7,3) (7,4) (8,1) (8,4) (8,8)"},
    {10, "Sample11", 21, 8,
     "(1,4) (1,5) (1,7) (2,1) (2,2) (2,3) (2,4) (2,7) (3,2) (3,4) (3,5) (4,2) (4,4) (4,5) (4,6) "
     "(5,1) (5,3) (5,7) (6,1) (6,7) (7,6)"},
    {11, "Sample12", 20, 8,
     "(2,3) (2,6) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (4,3) (4,6) (5,3) (5,6) (6,2) (6,3) (6,4) "
     "(6,5) (6,6) (6,7) (7,3) (7,6)"},
    {12, "Sample13", 20, 10,
     "(2,2) (3,2) (3,3) (4,2) (4,3) (4,4) (5,2) (5,3) (5,4) (5,5) (6,3) (6,4) (6,5) (6,6) (7,4) "
     "(7,5) (7,6) (8,5) (8,6) (9,6)"},
    {13, "Sample14", 18, 8,
     "(3,6) (4,3) (4,4) (4,5) (4,6) (5,3) (5,4) (5,5) (5,6) (6,3) (6,4) (6,5) (6,6) (7,2) (7,3) "
     "(7,4) (7,5) (7,6)"},
    {14, "Sample15", 21, 9,
     "(2,5) (2,6) (2,7) (3,2) (3,5) (4,2) (4,5) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) (6,5) "
     "(6,8) (7,5) (7,8) (8,3) (8,4) (8,5)"},
    {15, "Sample16", 18, 9,
     "(3,4) (4,4) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) (6,2) (6,3) (6,4) (6,5) (6,6) (6,7) "
     "(6,8) (7,4) (8,4)"},
    {16, "Sample17", 23, 10,
     "(1,6) (2,2) (2,6) (3,2) (3,4) (3,5) (3,6) (4,2) (4,6) (5,2) (5,3) (5,4) (5,5) (5,6) (6,2) "
     "(6,4) (6,6) (7,2) (7,4) (7,6) (8,2) (8,6) (9,6)"},
    {17, "Sample18", 20, 10,
     "(3,3) (3,4) (3,5) (4,1) (4,3) (4,5) (5,1) (5,2) (5,3) (5,4) (5,5) (5,6) (5,7) (5,8) (5,9) "
     "(6,3) (6,5) (7,3) (7,4) (7,5)"},
    {18, "Sample19", 27, 10,
     "(1,3) (1,5) (2,3) (2,4) (3,2) (3,3) (3,4) (3,5) (3,6) (3,7) (4,3) (4,4) (5,3) (5,5) (6,3) "
     "(6,5) (7,3) (7,5) (7,7) (8,2) (8,3) (8,4) (8,5) (8,6) (8,7) (9,2) (9,3)"},
    {19, "Sample20", 27, 10,
     "(1,2) (1,5) (1,8) (2,2) (2,5) (2,8) (3,2) (3,5) (3,8) (5,2) (5,3) (5,4) (5,7) (5,8) (5,9) "
     "(6,4) (6,7) (6,9) (7,4) (7,7) (7,9) (8,3) (8,4) (8,5) (8,7) (8,8) (8,9)"},
    {20, "Velmo", 11, 8, "(4,4) (4,5) (4,6) (5,3) (5,4) (5,5) (5,6) (5,7) (6,4) (6,5) (6,6)"},
    {21, "QUENTRAX", 15, 9,
     "(1,4) (1,6) (2,4) (2,6) (3,3) (3,7) (4,3) (4,6) (5,6) (6,3) (6,7) (7,5) (7,7) (8,5) (8,7)"},
};

std::vector<Coord> ParseCells(const std::string& text) {
  static const std::regex cell(R"(\((\d+),(\d+)\))");
  std::vector<Coord> cells;
  // Matches are taken from left to right, so the cells keep the order of the text: "(1,2) (2,1)"
  // gives {1, 2}, then {2, 1}.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator();
       ++it)
    cells.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  return cells;
}

// Slots count from 0 and sample names from 1, so slot 9 is Sample10. Slots from BuiltInBoardCount
// on have an empty layout, and so do the indices just outside the table, -1 and BoardNameSlots.
TEST(BuiltInBoards, NameTableHoldsSamplesHiddenKeysThenEmptySlots) {
  for (int slot = 0; slot < 20; ++slot)
    EXPECT_EQ(BoardNames[static_cast<std::size_t>(slot)], "Sample" + std::to_string(slot + 1));
  EXPECT_EQ(BoardNames[20], "Velmo");
  EXPECT_EQ(BoardNames[21], "QUENTRAX");
  for (int slot = BuiltInBoardCount; slot < BoardNameSlots; ++slot) {
    EXPECT_EQ(BoardNames[static_cast<std::size_t>(slot)], "") << slot;
    EXPECT_TRUE(BuiltInBoard(slot).empty()) << slot;
  }
  EXPECT_TRUE(BuiltInBoard(-1).empty());
  EXPECT_TRUE(BuiltInBoard(BoardNameSlots).empty());
}

TEST(BuiltInBoards, StartupBoardIsSample1) {
  BoardState startup;
  ApplyStartupBoard(startup);
  const auto layout = BuiltInBoard(0);
  EXPECT_EQ(StonesIn(startup.Board), std::vector<Coord>(layout.begin(), layout.end()));
}

class EveryLayout : public ::testing::TestWithParam<Layout> {};

// Loads each board by its name over a full board in edit mode, then compares with the list.
TEST_P(EveryLayout, LoadsExactlyTheListedStones) {
  const Layout& want = GetParam();
  const std::vector<Coord> cells = ParseCells(want.cells);
  ASSERT_EQ(cells.size(), want.stones);
  EXPECT_EQ(std::string(BoardNames[static_cast<std::size_t>(want.slot)]), want.name);
  const auto stored = BuiltInBoard(want.slot);
  EXPECT_EQ(std::vector<Coord>(stored.begin(), stored.end()), cells);
  std::int32_t largest = 0;
  for (const Coord c : cells) largest = std::max({largest, c.x, c.y});
  EXPECT_EQ(largest + 1, want.smallestSize);

  BoardState state;
  state.SetSize(10);
  // Fills cells 0 to 10 each way, so a load that added stones without clearing first would leave
  // extras.
  FillSquare(state.Board, state.Extent, true);
  Picture picture(test::PictureSide, test::PictureSide);
  ASSERT_TRUE(LoadBoardByName(state, picture, want.name));

  EXPECT_EQ(StonesIn(state.Board), cells);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_EQ(state.Cols, 10);
  // At the start-up size every stone of every layout is drawn.
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(state)));
}

// Layout names double as test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Listed, EveryLayout, ::testing::ValuesIn(ExpectedLayouts),
                         [](const auto& info) { return info.param.name; });

struct NameCase {
  // A std::string can carry the case with a zero byte: "Velmo" plus that byte has length 6 and
  // must not match. Read as a C string it would end at the zero and equal the real name.
  std::string text;
  int slot;  // -1: names no board
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class SelectorText : public ::testing::TestWithParam<NameCase> {};

// Exact equality only: case, blanks and digits all count.
TEST_P(SelectorText, MatchesOnlyExactNames) {
  const NameCase& c = GetParam();
  EXPECT_EQ(FindBoardSlot(c.text), c.slot);

  BoardState state = test::StartupState();
  // A load must switch this on and a refused name must leave it off, so the flag tells the two
  // outcomes apart.
  state.Playing = false;
  SetCell(state.Board, 20, 20, true);  // outside the square that a load clears
  Picture picture(test::PictureSide, test::PictureSide);
  // A load redraws with the pen colour already set, which is why the expected drawing below is
  // given clBlue. The rectangle is content that a redraw removes and a refused name must keep.
  picture.SetPen(clBlue);
  picture.Rectangle(10, 10, 40, 40);
  const BoardState before = state;
  const Picture pictureBefore = picture;

  const bool loaded = LoadBoardByName(state, picture, c.text);
  EXPECT_EQ(loaded, c.slot >= 0);
  if (!loaded) {
    test::ExpectSameState(state, before);
    EXPECT_TRUE(SamePixels(picture, pictureBefore));
    return;
  }
  std::vector<Coord> expected;
  for (const Coord s : BuiltInBoard(c.slot)) expected.push_back(s);
  // Goes last because StonesIn lists by x and no built-in board reaches column 20.
  expected.push_back({20, 20});
  EXPECT_EQ(StonesIn(state.Board), expected);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(state, clBlue)));
}

// There is no name generator here, so googletest numbers the cases; texts with blanks or a zero
// byte could not serve as test names.
INSTANTIATE_TEST_SUITE_P(Names, SelectorText,
                         ::testing::Values(NameCase{"Sample1", 0}, NameCase{"Sample10", 9},
                                           NameCase{"Sample20", 19}, NameCase{"Velmo", 20},
                                           NameCase{"QUENTRAX", 21}, NameCase{"", 22},
                                           NameCase{"sample1", -1}, NameCase{"SAMPLE1", -1},
                                           NameCase{"Sample1 ", -1}, NameCase{" Sample1", -1},
                                           NameCase{"Sample01", -1}, NameCase{"Sample21", -1},
                                           NameCase{"velmo", -1}, NameCase{"Quentrax", -1},
                                           NameCase{std::string("Velmo\0", 6), -1}));

// A board is loaded into the grid of the current size: stones past the interior are stored,
// not drawn, and the size stays.
TEST(BuiltInBoards, LoadAtSmallerSizeKeepsSizeAndStoresEveryStone) {
  BoardState state = test::StartupState();
  // Extent becomes 6, so the load clears cells 0 to 5. The start-up stones reach only 4 and all
  // go, which lets the exact comparison below hold.
  state.SetSize(5);
  Picture picture(test::PictureSide, test::PictureSide);
  ASSERT_TRUE(LoadBoardByName(state, picture, "Sample13"));
  EXPECT_EQ(state.Cols, 5);
  EXPECT_EQ(state.Extent, 6);
  EXPECT_TRUE(HasStone(state.Board, 9, 6));
  const auto layout = BuiltInBoard(12);
  EXPECT_EQ(StonesIn(state.Board), std::vector<Coord>(layout.begin(), layout.end()));

  BoardState interiorOnly = state;
  interiorOnly.Board = {};
  for (const Coord c : layout)
    if (c.x < 5 && c.y < 5) SetCell(interiorOnly.Board, c.x, c.y, true);
  EXPECT_TRUE(SamePixels(picture, PlainDrawing(interiorOnly)));
}

}  // namespace
}  // namespace pebblewalk
