/*
 * Turns a digit character into pen polylines. DigitStrokes picks the digit's grid points, and
 * Stroke scales them while the result is being built, so callers get points already in the box of
 * DigitWidth by 1. The nine has no points of its own: Turned derives it from the six. Nothing is
 * cached or shared, so each call returns fresh vectors that the caller owns.
 */
#include "board/DigitGlyphs.h"

#include <initializer_list>

namespace pebblewalk {

namespace {

// The shapes are drawn on a grid 6 across and 10 down, scaled to the box when read.
GlyphStroke Stroke(std::initializer_list<DiagramPoint> grid) {
  GlyphStroke stroke;
  // Both axes shrink by ten, since DigitWidth / 6 is 0.1: the grid point (3.5, 10) becomes (0.35,
  // 1).
  for (const DiagramPoint p : grid) stroke.push_back({p.x * DigitWidth / 6, p.y / 10});
  return stroke;
}

// A six turned half round: the nine.
GlyphStroke Turned(const GlyphStroke& stroke) {
  GlyphStroke turned;
  // Works on scaled points, not grid points: the six's first point (0.54, 0.09) lands on (0.06,
  // 0.91).
  for (const DiagramPoint p : stroke) turned.push_back({DigitWidth - p.x, 1 - p.y});
  return turned;
}

std::vector<GlyphStroke> Six() {
  // The pen passes (0, 6.5) on the way down and ends there again, which closes the bowl within a
  // single stroke.
  return {Stroke({{5.4, 0.9},
                  {4, 0},
                  {2.2, 0},
                  {0.8, 1},
                  {0.1, 3},
                  {0, 6.5},
                  {0.6, 8.8},
                  {2, 10},
                  {4, 10},
                  {5.4, 9},
                  {6, 7.2},
                  {5.5, 5.3},
                  {4, 4.3},
                  {2, 4.3},
                  {0.7, 5},
                  {0, 6.5}})};
}

}  // namespace

std::vector<GlyphStroke> DigitStrokes(char digit) {
  switch (digit) {
    case '0':
      return {Stroke({{3, 0},
                      {5, 1},
                      {6, 3},
                      {6, 7},
                      {5, 9},
                      {3, 10},
                      {1, 9},
                      {0, 7},
                      {0, 3},
                      {1, 1},
                      {3, 0}})};
    case '1':
      return {Stroke({{1, 2}, {3.5, 0}, {3.5, 10}}), Stroke({{1, 10}, {6, 10}})};
    case '2':
      return {Stroke({{0.2, 2.2},
                      {1.5, 0.4},
                      {3, 0},
                      {4.6, 0.4},
                      {5.7, 1.8},
                      {5.7, 3.4},
                      {4.9, 4.9},
                      {0, 10},
                      {6, 10}})};
    case '3':
      // The second stroke starts at (3.5, 4.7), a point the first one passes, so the two bowls
      // join without a gap.
      return {
          Stroke(
              {{0.3, 1.2}, {2, 0}, {4, 0}, {5.5, 1}, {5.7, 2.6}, {5, 4}, {3.5, 4.7}, {2.2, 4.7}}),
          Stroke({{3.5, 4.7}, {5.3, 5.6}, {6, 7.2}, {5.6, 8.9}, {4, 10}, {2, 10}, {0.2, 8.8}})};
    case '4':
      // Up the stem, down the diagonal, then across, crossing the stem at (4.5, 7).
      return {Stroke({{4.5, 10}, {4.5, 0}, {0, 7}, {6, 7}})};
    case '5':
      return {Stroke({{5.6, 0},
                      {0.8, 0},
                      {0.4, 4.5},
                      {2, 3.8},
                      {3.7, 3.8},
                      {5.3, 4.6},
                      {6, 6.6},
                      {5.6, 8.6},
                      {4, 10},
                      {2, 10},
                      {0.2, 8.9}})};
    case '6':
      return Six();
    case '7':
      return {Stroke({{0, 0}, {6, 0}, {2.2, 10}})};
    case '8':
      return {Stroke({{3, 4.6},
                      {1.2, 4},
                      {0.5, 2.4},
                      {1.2, 0.6},
                      {3, 0},
                      {4.8, 0.6},
                      {5.5, 2.4},
                      {4.8, 4},
                      {3, 4.6},
                      {0.9, 5.3},
                      {0, 7.3},
                      {0.8, 9.3},
                      {3, 10},
                      {5.2, 9.3},
                      {6, 7.3},
                      {5.1, 5.3},
                      {3, 4.6}})};
    case '9':
      // front() relies on Six returning exactly one stroke; a second one would be missing from the
      // nine.
      return {Turned(Six().front())};
    default:
      return {};
  }
}

}  // namespace pebblewalk
