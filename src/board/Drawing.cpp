/*
 * Draws the grid, the stones and the two markers onto a Picture, with every circle going through
 * DrawStoneAt so that markers cover stones exactly. Brush and pen persist in the picture between
 * calls: RedrawBoard sets the brush to white but draws the background outline and grid lines with
 * whatever pen it finds.
 */
#include "board/Drawing.h"

#include "board/Geometry.h"

namespace pebblewalk {

void RedrawBoard(Picture& picture, const BoardState& state, RedrawForm form) {
  const int w = picture.Width(), h = picture.Height();
  picture.SetBrush(clWhite);
  picture.Rectangle(0, 0, w, h);
  // Lines 0 .. n-1 only: the last border line is the background's outline.
  for (std::int32_t i = 0; i < state.Cols; ++i)
    if (const auto yi = GridLinePixel(i, h, state.Rows)) picture.Line(0, *yi, w, *yi);
  for (std::int32_t i = 0; i < state.Rows; ++i)
    if (const auto xi = GridLinePixel(i, w, state.Cols)) picture.Line(*xi, 0, *xi, h);
  if (form == RedrawForm::GridOnly) return;
  // Only interior intersections are drawn: at size 10 that is 1 to 9 in both directions, although
  // the square in play runs from 0 to 10.
  for (std::int32_t x = 1; x < state.Cols; ++x) {
    for (std::int32_t y = 1; y < state.Rows; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      if (form == RedrawForm::StoneColours) {
        picture.SetBrush(clWhite);
        picture.SetPen(clBlack);
      }
      DrawStoneAt(picture, state, x, y);
    }
  }
}

void DrawStoneAt(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y) {
  if (const auto box = CellBox(x, y, picture.Width(), picture.Height(), state.Cols, state.Rows))
    picture.Ellipse(box->left, box->top, box->right, box->bottom);
}

void DrawCurrentMarker(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y) {
  picture.SetBrush(clBlue);
  picture.SetPen(clBlue);
  DrawStoneAt(picture, state, x, y);
}

void DrawHintMarker(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y) {
  picture.SetBrush(clYellow);
  picture.SetPen(clBlue);
  DrawStoneAt(picture, state, x, y);
}

}  // namespace pebblewalk
