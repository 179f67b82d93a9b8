/*
 * Runs the size, reset, clear and start commands directly and checks the mode flags, the grid and
 * the picture afterwards. A size change or Clear ends play, while Start and Reset wait for a new
 * start click. That click saves the board which Reset later copies back. Clearing and copying stop
 * at the square given by Extent, so one test plants a stone outside it to see it left alone.
 */
#include <gtest/gtest.h>

#include "play/IntegerText.h"
#include "play/PlayFixture.h"

namespace pebblewalk {
namespace {

using CommandsTest = PlayFixture;

TEST_F(CommandsTest, StartUpWaitsForTheStartAtSizeTen) {
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_EQ(state.Cols, 10);
  EXPECT_EQ(state.Rows, 10);
  EXPECT_EQ(state.Extent, 11);
}

struct SetCase {
  const char* text;
  int size;                          // expected size afterwards
  std::optional<std::string> field;  // what the size field must be rewritten to
};

// Sizes are capped above but not below. A field value comes back only when the number was lowered:
// "30" returns "29", while " +12 " returns nothing although its text is not in plain form.
TEST_F(CommandsTest, SetCapsAtTwentyNineAndLeavesTheBoard) {
  const Grid board = state.Board;
  const SetCase cases[] = {
      {"30", 29, "29"},         {"31", 29, "29"},       {"1000", 29, "29"},
      {"29", 29, std::nullopt}, {"7", 7, std::nullopt}, {" +12 ", 12, std::nullopt},
      {"1", 1, std::nullopt},   {"0", 0, std::nullopt}, {"-3", -3, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Set again for each case, since the previous call has already ended play.
    state.Playing = true;
    EXPECT_EQ(SetSize(state, picture, c.text), c.field);
    EXPECT_EQ(state.Cols, c.size);
    EXPECT_EQ(state.Rows, c.size);
    EXPECT_EQ(state.Extent, c.size + 1);
    EXPECT_FALSE(state.Playing);
    EXPECT_EQ(state.Board, board);
  }
}

TEST_F(CommandsTest, SetWithATextThatIsNoIntegerChangesNothing) {
  for (const char* text : {"abc", "", "  ", "1.5", "0x10", "+-3", "99999999999", "12a"}) {
    SCOPED_TRACE(text);
    const BoardState before = state;
    const std::vector<Colour> pixels = picture.Pixels();
    try {
      SetSize(state, picture, text);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
      // The message quotes the text unchanged, blanks included.
      EXPECT_EQ(std::string(error.what()),
                "'" + std::string(text) + "' is not a valid integer value");
    }
    EXPECT_EQ(state.Cols, before.Cols);
    EXPECT_EQ(state.Extent, before.Extent);
    EXPECT_EQ(state.Playing, before.Playing);
    EXPECT_EQ(state.Board, before.Board);
    EXPECT_EQ(picture.Pixels(), pixels);
  }
}

// No start click has saved a board yet, so the cells copied back are empty.
TEST_F(CommandsTest, ResetBeforeAnyStartEmptiesTheBoard) {
  ResetBoard(state, picture);
  EXPECT_EQ(state.Board, Grid{});
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_EQ(FillAt(2, 1), clWhite);
  EXPECT_EQ(OutlineAt(2, 1), clWhite);  // not drawn: no stone
}

TEST_F(CommandsTest, ResetAfterAWinBringsBackTheStartClickBoard) {
  const Grid startup = state.Board;
  ClickAt(1, 2);
  for (const Coord c :
       {Coord{2, 2}, Coord{2, 3}, Coord{3, 3}, Coord{4, 3}, Coord{4, 4}, Coord{2, 4}, Coord{2, 1}})
    ClickAt(c.x, c.y);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ResetBoard(state, picture);
  EXPECT_EQ(state.Board, startup);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_EQ(OutlineAt(2, 1), clBlue);  // plain redraw after the first marker of the run
  // ... and the same puzzle can be played again.
  ClickAt(1, 2);
  EXPECT_EQ(ClickAt(2, 2), ClickResult::Moved);
}

TEST_F(CommandsTest, ResetAfterAChangeOfSizeCopiesTheNewSquareOnly) {
  SetCell(state.Board, 15, 15, true);
  SetSize(state, picture, "20");
  // SetSize ended play; without this the next click would place a stone instead of picking the
  // start.
  StartGame(state);
  ClickAt(1, 2);  // snapshot over 0..20, including (15, 15)
  SetSize(state, picture, "5");
  ClearBoard(state, picture);  // empties 0..5 only
  ResetBoard(state, picture);  // copies 0..5 back
  EXPECT_TRUE(HasStone(state.Board, 2, 1));
  EXPECT_TRUE(HasStone(state.Board, 15, 15));  // never cleared, still there
  // Both grids held the stone until now, so the check above could not tell a kept cell from a
  // copied one. With it gone from SavedBoard, copying too far would erase it.
  SetCell(state.SavedBoard, 15, 15, false);
  ResetBoard(state, picture);
  EXPECT_TRUE(HasStone(state.Board, 15, 15));  // outside the square: kept
}

TEST_F(CommandsTest, ClearAndStart) {
  ClickAt(1, 2);
  ClickAt(2, 2);
  ClearBoard(state, picture);
  EXPECT_FALSE(state.Playing);
  EXPECT_EQ(state.Board, Grid{});
  const std::vector<Colour> pixels = picture.Pixels();
  StartGame(state);
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(state.AwaitingStart);
  EXPECT_EQ(picture.Pixels(), pixels);  // Start draws nothing
}

}  // namespace
}  // namespace pebblewalk
