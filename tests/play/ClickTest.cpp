/*
 * Plays click sequences and checks the result codes, the board state, the picture and the recorded
 * dialogs. Each test gets its own PlayFixture, which begins with a game waiting for its start
 * point, and ClickAt turns a grid position into a pixel for the normal click path. The mode held
 * in the state decides whether a click picks the start, moves the player or places a stone, so the
 * order of ClickAt, StartGame and ClearBoard calls matters.
 */
#include <gtest/gtest.h>

#include "play/PlayFixture.h"

namespace pebblewalk {
namespace {

using ClickTest = PlayFixture;

TEST_F(ClickTest, StartupBoardIsWonAlongTheSampleWalk) {
  EXPECT_EQ(ClickAt(1, 2), ClickResult::Started);
  EXPECT_EQ(state.PrevX, -1);
  EXPECT_EQ(picture.PixelAt(55, 105), clBlue);  // start marker on (1, 2)
  const Coord walk[] = {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {2, 4}};
  // The step from (4, 4) to (2, 4) passes (3, 4), which holds no stone: only the destination needs
  // one.
  for (const Coord c : walk) {
    EXPECT_EQ(ClickAt(c.x, c.y), ClickResult::Moved) << c.x << "," << c.y;
    EXPECT_EQ(Coord(state.CurX, state.CurY), c);
    EXPECT_TRUE(HasStone(state.Board, c.x, c.y));  // the player stands on the stone
    EXPECT_EQ(FillAt(c.x, c.y), clBlue);
  }
  EXPECT_TRUE(dialogs.messages.empty());
  // (2, 2) and (2, 3) were picked up earlier, so (2, 1) is the last stone besides the one under
  // the player, and reaching it wins.
  EXPECT_EQ(ClickAt(2, 1), ClickResult::Won);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Congratulate!!"});
  EXPECT_FALSE(state.Playing);
  EXPECT_FALSE(state.AwaitingStart);
  EXPECT_EQ(Coord(state.CurX, state.CurY), Coord(2, 4));  // positions keep their values
  EXPECT_EQ(FillAt(2, 1), clWhite);                       // no marker after the win
  // Edit mode now: a click places a stone, white with the run's blue pen.
  EXPECT_EQ(ClickAt(5, 5), ClickResult::StonePlaced);
  EXPECT_EQ(FillAt(5, 5), clWhite);
  EXPECT_EQ(OutlineAt(5, 5), clBlue);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

struct MoveCase {
  const char* name;
  Coord start;
  std::vector<Coord> before;  // accepted moves made first
  Coord click;
  bool accepted;
};

class MoveRules : public PlayFixture, public testing::WithParamInterface<MoveCase> {};

// PlaceOnly replaces the stones but not the mode, so the first click still picks the start.
// Accepted cases expect Moved rather than Won, so a new case must leave stones elsewhere; the 17
// placed here suffice for the listed paths.
TEST_P(MoveRules, AcceptsOrRejects) {
  const MoveCase& c = GetParam();
  // A plus of stones around (5, 5) with arms of length 3, and a few extra stones.
  PlaceOnly({{5, 2},
             {5, 3},
             {5, 4},
             {5, 5},
             {5, 6},
             {5, 7},
             {5, 8},
             {2, 5},
             {3, 5},
             {4, 5},
             {6, 5},
             {7, 5},
             {8, 5},
             {8, 8},
             {2, 2},
             {2, 8},
             {8, 2}});
  ASSERT_EQ(ClickAt(c.start.x, c.start.y), ClickResult::Started);
  for (const Coord m : c.before) ASSERT_EQ(ClickAt(m.x, m.y), ClickResult::Moved);
  const Grid boardBefore = state.Board;
  const BoardState stateBefore = state;
  const ClickResult result = ClickAt(c.click.x, c.click.y);
  if (c.accepted) {
    EXPECT_EQ(result, ClickResult::Moved);
  } else {
    EXPECT_EQ(result, ClickResult::Ignored);
    EXPECT_EQ(state.Board, boardBefore);
    EXPECT_EQ(state.CurX, stateBefore.CurX);
    EXPECT_EQ(state.PrevX, stateBefore.PrevX);
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// The backward cases aim at points that still hold stones, so direction alone must reject them.
// After (5, 5) to (5, 7) the player is moving down: (5, 4) and (5, 2) lie behind, while (5, 8)
// lies ahead and is accepted. The start may be an empty point such as (6, 6), unlike the
// destination of a move.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveRules,
    testing::Values(MoveCase{"first move up", {5, 5}, {}, {5, 2}, true},
                    MoveCase{"first move down", {5, 5}, {}, {5, 7}, true},
                    MoveCase{"first move left", {5, 5}, {}, {2, 5}, true},
                    MoveCase{"first move right", {5, 5}, {}, {8, 5}, true},
                    MoveCase{"passing over stones", {5, 5}, {}, {5, 8}, true},
                    MoveCase{"empty destination", {5, 5}, {}, {6, 6}, false},
                    MoveCase{"neither row nor column", {5, 5}, {}, {8, 8}, false},
                    MoveCase{"back after a column move, near", {5, 5}, {{5, 7}}, {5, 4}, false},
                    MoveCase{"back after a column move, far", {5, 5}, {{5, 7}}, {5, 2}, false},
                    MoveCase{"on after a column move", {5, 5}, {{5, 7}}, {5, 8}, true},
                    MoveCase{"back after a row move, near", {5, 5}, {{7, 5}}, {4, 5}, false},
                    MoveCase{"back after a row move, far", {5, 5}, {{7, 5}}, {2, 5}, false},
                    MoveCase{"on after a row move", {5, 5}, {{7, 5}}, {8, 5}, true},
                    MoveCase{"turn right after moving up", {2, 5}, {{2, 2}}, {8, 2}, true},
                    MoveCase{"turn down after moving right", {2, 2}, {{8, 2}}, {8, 8}, true},
                    MoveCase{"turn left after moving down", {8, 2}, {{8, 8}}, {2, 8}, true},
                    MoveCase{"turn up after moving left", {8, 8}, {{2, 8}}, {2, 5}, true},
                    MoveCase{"current position itself", {5, 5}, {{5, 7}}, {5, 7}, false},
                    MoveCase{"start point without a stone, first move", {6, 6}, {}, {6, 5}, true},
                    MoveCase{
                        "start point without a stone, clicked again", {6, 6}, {}, {6, 6}, false}),
    [](const testing::TestParamInfo<MoveCase>& info) {
      // googletest wants unique names of letters, digits and underscores: "back after a row move,
      // near" becomes back_after_a_row_move__near. Names that differ only in punctuation would
      // collide.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(ClickTest, AMovePicksUpEveryStoneOnItsPath) {
  PlaceOnly({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 4}});
  ClickAt(1, 1);
  EXPECT_EQ(ClickAt(1, 4), ClickResult::Moved);
  EXPECT_FALSE(HasStone(state.Board, 1, 1));
  EXPECT_FALSE(HasStone(state.Board, 1, 2));
  EXPECT_FALSE(HasStone(state.Board, 1, 3));
  EXPECT_TRUE(HasStone(state.Board, 1, 4));
  // Redrawn with stone colours: black outline on the remaining stone, blue grid lines.
  EXPECT_EQ(OutlineAt(3, 4), clBlack);
  EXPECT_EQ(picture.PixelAt(100, 480), clBlue);
  EXPECT_EQ(ClickAt(3, 4), ClickResult::Won);
}

TEST_F(ClickTest, BorderStonesCountInTheWinTest) {
  // A stone on border line 0 and one on line Cols are never drawn, yet must be picked up.
  PlaceOnly({{1, 0}, {1, 3}, {10, 3}});
  ClickAt(1, 3);
  EXPECT_EQ(ClickAt(1, 0), ClickResult::Moved);
  PlaceOnly({{1, 3}, {3, 3}, {10, 3}});
  // PlaceOnly leaves the game running with the player on (1, 0). Without a new start, the click on
  // (1, 3) would be judged as a move back down column 1.
  StartGame(state);
  ClickAt(1, 3);
  // ClickAt(10, 3) would ask for pixel column 500, one past the last column, 499, of the picture.
  EXPECT_EQ(ClickAt(3, 3), ClickResult::Moved);  // (10, 3) is left, out of reach by click
  EXPECT_TRUE(dialogs.messages.empty());
}

// Extent is 11 at size 10, so the start click copies cells 0 to 10 each way. The stone at (11, 0)
// is not saved, and the one already saved at (20, 20) is not erased.
TEST_F(ClickTest, StartClickSnapshotsTheExtentSquareOnly) {
  SetCell(state.SavedBoard, 20, 20, true);
  SetCell(state.Board, 11, 0, true);  // outside the Extent square of size 10
  ClickAt(1, 2);
  EXPECT_EQ(HasStone(state.SavedBoard, 2, 1), true);
  EXPECT_TRUE(HasStone(state.SavedBoard, 20, 20));
  EXPECT_FALSE(HasStone(state.SavedBoard, 11, 0));
}

TEST_F(ClickTest, EditClickOnAStoneKeepsItAndAnyButtonActsAlike) {
  ClearBoard(state, picture);
  EXPECT_EQ(ClickAt(3, 3), ClickResult::StonePlaced);
  EXPECT_EQ(ClickAt(3, 3), ClickResult::StonePlaced);
  EXPECT_TRUE(HasStone(state.Board, 3, 3));
  EXPECT_EQ(OutlineAt(3, 3), clBlack);  // no marker drawn yet in this run
}

// Extent is size + 1, so it is 1, 0 and then negative for these texts, and the square holds one
// cell or none. SetSize also ends play, which makes the first click an edit.
TEST_F(ClickTest, SizesBelowOneAcceptClicksWithoutHarm) {
  for (const char* size : {"0", "-1", "-2147483648"}) {
    SCOPED_TRACE(size);
    SetSize(state, picture, size);
    ClickAt(0, 0);  // edit mode: a stone at (0, 0), nothing drawn
    EXPECT_TRUE(HasStone(state.Board, 0, 0));
    StartGame(state);
    EXPECT_EQ(ClickAt(0, 0), ClickResult::Started);
    EXPECT_EQ(ClickAt(0, 0), ClickResult::Ignored);  // its own position
    ResetBoard(state, picture);
    ClearBoard(state, picture);
  }
}

}  // namespace
}  // namespace pebblewalk
