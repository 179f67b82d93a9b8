#include "print/BoardPrint.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "board/Geometry.h"
#include "board/Picture.h"
#include "board/WalkGeometry.h"

namespace pebblewalk {

namespace {

// A stone's number sits on a white disc of this share of a cell across its centre; the arrows
// start and end just outside it, so that no arrow runs through a number.
constexpr double LabelRadius = 0.3;
constexpr double ArrowGap = LabelRadius + 0.02;

void SetColour(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                       (rgb & 0xff) / 255.0);
}

void EllipsePath(cairo_t* cr, Point centre, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

// Into the picture's 500-pixel units, as the SVG writer draws them.
void EnterPicture(cairo_t* cr, double left, double top, double side) {
  cairo_save(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, side / BoardPictureSide, side / BoardPictureSide);
}

void DrawBoardInPicture(cairo_t* cr, const BoardState& board) {
  constexpr int W = BoardPictureSide, H = BoardPictureSide;
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, W - 1, H - 1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke(cr);
  // Lines 0 .. n-1 only, on pixel centres: the last border line is the background's outline.
  for (std::int32_t i = 0; i < board.Cols; ++i)
    if (const auto y = GridLinePixel(i, H, board.Rows)) {
      cairo_move_to(cr, 0, *y + 0.5);
      cairo_line_to(cr, W, *y + 0.5);
    }
  for (std::int32_t i = 0; i < board.Rows; ++i)
    if (const auto x = GridLinePixel(i, W, board.Cols)) {
      cairo_move_to(cr, *x + 0.5, 0);
      cairo_line_to(cr, *x + 0.5, H);
    }
  cairo_stroke(cr);
  for (std::int32_t x = 1; x < board.Cols; ++x)
    for (std::int32_t y = 1; y < board.Rows; ++y) {
      if (!HasStone(board.Board, x, y)) continue;
      const auto circle = StoneCircleAt(board, {x, y}, W, H);
      if (!circle) continue;
      EllipsePath(cr, circle->centre, circle->rx, circle->ry);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
    }
}

void DrawArrow(cairo_t* cr, const MoveArrow& arrow, std::uint32_t colour) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, arrow.width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, arrow.tail.x, arrow.tail.y);
  cairo_line_to(cr, arrow.neck.x, arrow.neck.y);
  cairo_stroke(cr);
  cairo_move_to(cr, arrow.tip.x, arrow.tip.y);
  cairo_line_to(cr, arrow.wingA.x, arrow.wingA.y);
  cairo_line_to(cr, arrow.wingB.x, arrow.wingB.y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The number on a white disc, centred on the stone, its size chosen so that the widest digits
// stay inside the disc.
void DrawLabel(cairo_t* cr, Point centre, double cell, int number) {
  EllipsePath(cr, centre, LabelRadius * cell, LabelRadius * cell);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  const std::string text = std::to_string(number);
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t unit;
  cairo_text_extents(cr, text.c_str(), &unit);
  const double room = 2 * LabelRadius * cell * 0.85;
  const double size = std::min(room * 0.8, room / std::max({unit.width, unit.height, 1e-6}));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, centre.x - extents.x_bearing - extents.width / 2,
                centre.y - extents.y_bearing - extents.height / 2);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

void PrintBoard(cairo_t* cr, const BoardState& board, double left, double top, double side) {
  EnterPicture(cr, left, top, side);
  DrawBoardInPicture(cr, board);
  cairo_restore(cr);
}

void PrintSolution(cairo_t* cr, const BoardState& board, const PickUpOrder& way, double left,
                   double top, double side) {
  constexpr int W = BoardPictureSide, H = BoardPictureSide;
  EnterPicture(cr, left, top, side);
  DrawBoardInPicture(cr, board);
  std::vector<StoneCircle> circles;
  for (const Coord c : way)
    if (const auto circle = StoneCircleAt(board, c, W, H)) circles.push_back(*circle);
  if (!circles.empty() && circles.size() == way.size()) {
    const double cell = CellSide(board, W, H);
    for (std::size_t i = 1; i < circles.size(); ++i)
      DrawArrow(cr, ArrowBetween(circles[i - 1].centre, circles[i].centre, cell, ArrowGap * cell),
                MoveColours[(i - 1) % MoveColours.size()]);
    const StoneCircle& start = circles.front();
    EllipsePath(cr, start.centre, start.rx * StartRingShare, start.ry * StartRingShare);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, std::max(StartRingWidth * cell, 1.0));
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (std::size_t i = 0; i < circles.size(); ++i)
      DrawLabel(cr, circles[i].centre, cell, static_cast<int>(i) + 1);
  }
  cairo_restore(cr);
}

}  // namespace pebblewalk
