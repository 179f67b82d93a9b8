#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "board/BoardState.h"
#include "board/Picture.h"
#include "play/Click.h"
#include "play/GameCommands.h"
#include "support/FakeDialogs.h"

namespace pebblewalk {

// A game on a 500 x 500 picture, clicked by grid position (the pixel of the intersection).
class PlayFixture : public testing::Test {
 protected:
  PlayFixture() { StartUp(state, picture); }

  ClickResult ClickAt(int x, int y) {
    // Intersection pixels for the current size; for sizes below 1 any pixel maps to (0, 0).
    const int px = state.Cols > 0 ? x * 500 / state.Cols : 0;
    const int py = state.Rows > 0 ? y * 500 / state.Rows : 0;
    const Coord at = PixelToPosition(state, px, py, picture.Width(), picture.Height());
    return ApplyClick(state, picture, InterpretClick(state, at), dialogs);
  }

  void PlaceOnly(std::initializer_list<Coord> stones) {
    state.Board = {};
    for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
  }

  // Pixel at the centre of an intersection's circle, inside its fill.
  Colour FillAt(int x, int y) const { return picture.PixelAt(x * 50 + 5, y * 50 + 5); }
  // The leftmost column of the circle, a little below the horizontal grid line.
  Colour OutlineAt(int x, int y) const { return picture.PixelAt(x * 50 - 25, y * 50 + 3); }

  BoardState state;
  Picture picture{500, 500};
  testing_support::FakeDialogs dialogs;
};

}  // namespace pebblewalk
