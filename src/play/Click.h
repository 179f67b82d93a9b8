#pragma once

#include <cstdint>

#include "board/BoardState.h"
#include "board/Dialogs.h"
#include "board/Picture.h"

namespace pebblewalk {

// What a press on the board means in the current mode. Interpreting never changes anything;
// applying a rejected click is a no-op.
enum class ClickKind {
  PlaceStone,   // edit mode
  ChooseStart,  // waiting for the start
  Move,         // in a game, a legal move
  Rejected,     // in a game, a click that breaks a rule
};

struct ClickAction {
  ClickKind kind = ClickKind::Rejected;
  Coord at;  // the intersection the pixel maps to
};

// The intersection under a pixel of the board picture.
Coord PixelToPosition(const BoardState& state, int pixelX, int pixelY, int width, int height);

// Tests a click at `at` against the mode and, in a game, the move rules: the destination must
// hold a stone, lie on the current column or row, and not go back along the previous move.
// A click on the current position itself is rejected: it would pick up nothing and only
// serve to forget the previous move's direction.
ClickAction InterpretClick(const BoardState& state, Coord at);

enum class ClickResult { StonePlaced, Started, Moved, Won, Ignored };

// Carries out an interpreted click: stores and draws, clears a move's path, redraws, marks
// the new position, or announces the win (after which the game is in edit mode).
ClickResult ApplyClick(BoardState& state, Picture& picture, const ClickAction& action,
                       Dialogs& dialogs);

}  // namespace pebblewalk
