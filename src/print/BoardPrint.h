#pragma once

#include <cairo.h>

#include "board/BoardState.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

// A board as the game shows it just after Open (white ground, black grid, white stones), drawn
// in the window's 500-pixel picture and scaled to a `side` x `side` square at (left, top).
void PrintBoard(cairo_t* cr, const BoardState& board, double left, double top, double side);

// The board with its way over it, drawn from the same diagram as `render --solution`: the start
// ringed, an arrow for each pick-up from the stone before, in the two move colours by turns, and
// each stone after the start numbered inside it by its move, as large as fits.
void PrintSolution(cairo_t* cr, const BoardState& board, const PickUpOrder& way, double left,
                   double top, double side);

}  // namespace pebblewalk
