#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/BoardState.h"

namespace pebblewalk {

// Where the printed pictures of a board (the SVG, the book) draw a stone and a walk, in the
// window's own pixel units on a `width` x `height` picture, so that every print keeps the
// proportions the game shows.

struct Point {
  double x = 0;
  double y = 0;
};

struct StoneCircle {
  Point centre;
  double rx = 0;
  double ry = 0;
};

// The circle the window draws for (x, y): its one-pixel outline lies inside the cell box, so
// the stroke runs half a pixel inside the box's edges. Nullopt where the window draws none.
std::optional<StoneCircle> StoneCircleAt(const BoardState& state, Coord c, int width, int height);

// The side of one cell, the smaller of its width and height.
double CellSide(const BoardState& state, int width, int height);

// One move's arrow: a shaft from `tail` to `neck` `width` wide, and a head `tip`, `wingA`,
// `wingB`. It runs from `gap` past the centre of the stone it leaves to `gap` short of the one it
// reaches, shifted a tenth of a cell to the right of its direction, so that two moves along the
// same line in opposite directions stay apart.
struct MoveArrow {
  Point tail, neck, tip, wingA, wingB;
  Point along, right;  // unit vectors: the move's direction, and a quarter turn clockwise of it
  double length = 0;   // from centre to centre
  double width = 0;
};
MoveArrow ArrowBetween(Point from, Point to, double cell, double gap);

// Two colours for alternate moves, 0xRRGGBB: a dark blue and a vermilion that stay apart in
// greyscale (about 22% and 44% grey) and both stand out against the white board and black
// outlines.
inline constexpr std::array<std::uint32_t, 2> MoveColours = {0x0b3d91, 0xd55e00};

// The ring around the starting stone: its radii are this share of the stone's, its width this
// share of a cell (at least a pixel).
inline constexpr double StartRingShare = 0.8;
inline constexpr double StartRingWidth = 0.12;

}  // namespace pebblewalk
