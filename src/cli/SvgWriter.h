#pragma once

#include <span>
#include <string>

#include "board/BoardState.h"

namespace pebblewalk {

// A vector drawing of the board for print, laid out in the window's own pixel units on a
// `width` x `height` canvas: the background with its outline, the grid lines and the stones
// on interior intersections, where the window draws them. With a walk (the start, then each
// stone moved to) the walk is drawn over the board as its diagram describes it (the start
// ringed, every move an arrow, and its number inside the stone it goes to), the same drawing
// the PNG paints.
std::string BoardSvg(const BoardState& state, int width, int height, std::span<const Coord> walk);

}  // namespace pebblewalk
