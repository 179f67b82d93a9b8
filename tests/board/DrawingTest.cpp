#include <gtest/gtest.h>

#include "board/Drawing.h"

namespace pebblewalk {
namespace {

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { ApplyStartupBoard(state); }
  BoardState state;
  Picture picture{500, 500};
};

TEST_F(DrawingTest, StartupPictureIsWhiteWithBlackLinesAndEightWhiteStones) {
  RedrawBoard(picture, state);
  for (int line = 0; line < 500; line += 50) {
    EXPECT_EQ(picture.PixelAt(line, 480), clBlack) << line;  // vertical line at x = line
    EXPECT_EQ(picture.PixelAt(480, line), clBlack) << line;  // horizontal line at y = line
    EXPECT_EQ(picture.PixelAt(line + 1, 480), clWhite) << line;
  }
  EXPECT_EQ(picture.PixelAt(499, 300), clBlack);  // background outline on the right edge
  EXPECT_EQ(picture.PixelAt(475, 475), clWhite);
  // Stone (2, 1): box (75, 25)-(125, 75), white inside with a black outline.
  EXPECT_EQ(picture.PixelAt(90, 40), clWhite);
  EXPECT_EQ(picture.PixelAt(75, 50), clBlack);
  EXPECT_EQ(picture.PixelAt(124, 49), clBlack);
  // No stone at (3, 1): its cell centre region away from the lines stays white.
  EXPECT_EQ(picture.PixelAt(140, 40), clWhite);
  EXPECT_EQ(picture.Brush(), clWhite);
  EXPECT_EQ(picture.Pen(), clBlack);
}

TEST_F(DrawingTest, ColoursLeftBehindByEachOperation) {
  struct Step {
    const char* name;
    void (*draw)(Picture&, const BoardState&);
    Colour pen, brush;
  };
  const Step steps[] = {
      {"current marker", [](Picture& p, const BoardState& s) { DrawCurrentMarker(p, s, 1, 2); },
       clBlue, clBlue},
      {"plain redraw keeps the pen",
       [](Picture& p, const BoardState& s) { RedrawBoard(p, s, RedrawForm::Plain); }, clBlue,
       clWhite},
      {"stone keeps both", [](Picture& p, const BoardState& s) { DrawStoneAt(p, s, 3, 3); }, clBlue,
       clWhite},
      {"hint marker", [](Picture& p, const BoardState& s) { DrawHintMarker(p, s, 2, 2); }, clBlue,
       clYellow},
      {"grid only keeps the pen",
       [](Picture& p, const BoardState& s) { RedrawBoard(p, s, RedrawForm::GridOnly); }, clBlue,
       clWhite},
      {"stone colours leave a black pen",
       [](Picture& p, const BoardState& s) { RedrawBoard(p, s, RedrawForm::StoneColours); },
       clBlack, clWhite},
  };
  for (const auto& step : steps) {
    step.draw(picture, state);
    EXPECT_EQ(picture.Pen(), step.pen) << step.name;
    EXPECT_EQ(picture.Brush(), step.brush) << step.name;
  }
}

TEST_F(DrawingTest, AfterAMarkerPlainStonesAreBlueOutlinedButStoneColoursAreBlack) {
  DrawCurrentMarker(picture, state, 9, 9);
  RedrawBoard(picture, state, RedrawForm::Plain);
  EXPECT_EQ(picture.PixelAt(75, 50), clBlue);   // stone (2, 1) outline
  EXPECT_EQ(picture.PixelAt(50, 300), clBlue);  // grid line
  RedrawBoard(picture, state, RedrawForm::StoneColours);
  EXPECT_EQ(picture.PixelAt(75, 50), clBlack);
  EXPECT_EQ(picture.PixelAt(50, 300), clBlue);  // lines precede the first stone's pen
}

TEST_F(DrawingTest, StonesOffTheInteriorAreNotRedrawn) {
  SetCell(state.Board, 0, 5, true);   // border line 0
  SetCell(state.Board, 10, 5, true);  // border line Cols
  RedrawBoard(picture, state);
  EXPECT_EQ(picture.PixelAt(10, 260), clWhite);
  EXPECT_EQ(picture.PixelAt(490, 260), clWhite);
  // ... but a single stone at 0 is drawn at once, half outside the picture.
  DrawStoneAt(picture, state, 0, 5);
  EXPECT_EQ(picture.PixelAt(24, 250), clBlack);
}

TEST_F(DrawingTest, SizeOneAndSizesBelowOneNeverDivideByZero) {
  for (int size : {1, 0, -1, -30}) {
    SCOPED_TRACE(size);
    state.SetSize(size);
    RedrawBoard(picture, state, RedrawForm::StoneColours);
    DrawStoneAt(picture, state, 0, 0);
    DrawCurrentMarker(picture, state, 0, 0);
    DrawHintMarker(picture, state, 0, 0);
    RedrawBoard(picture, state, RedrawForm::Plain);
    EXPECT_EQ(picture.PixelAt(250, 250), clWhite);
    EXPECT_EQ(picture.PixelAt(0, 250), clBlue);  // the outline (and line 0 for size 1)
    EXPECT_EQ(picture.PixelAt(250, 1), clWhite);
  }
}

}  // namespace
}  // namespace pebblewalk
