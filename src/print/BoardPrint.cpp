/*
 * Draws a board, alone or with a way over it, as vector shapes on a cairo context, inside a square
 * that the caller places. Both entry points first map the picture's fixed units onto that square,
 * draw in those units, and restore the context at the end. The solution adds its ring, arrows and
 * numbers on top of the same board drawing. Later shapes cover earlier ones, so the drawing order
 * matters.
 */
#include "print/BoardPrint.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "board/Geometry.h"
#include "board/Picture.h"
#include "board/StoneCircle.h"
#include "board/WalkDiagram.h"

namespace pebblewalk {

namespace {

void SetColour(cairo_t* cr, DiagramColour colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A zero radius would make the matrix singular and put the context into an error state, after
  // which cairo draws nothing more; the tiny floor prevents that.
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  // Without a new sub-path, cairo would join the arc to any current point with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  // The path outlives the restore, but the scaling does not, so the caller's stroke has an even
  // width all round, even when rx and ry differ.
  cairo_restore(cr);
}

// Into the picture's 500-pixel units, as the SVG writer draws them.
void EnterPicture(cairo_t* cr, double left, double top, double side) {
  cairo_save(cr);
  cairo_translate(cr, left, top);
  // A side of 250 halves everything, pen widths included, so the proportions stay the same at any
  // print size.
  cairo_scale(cr, side / BoardPictureSide, side / BoardPictureSide);
}

void DrawBoardInPicture(cairo_t* cr, const BoardState& board) {
  constexpr int W = BoardPictureSide, H = BoardPictureSide;
  cairo_set_line_width(cr, 1);
  // A pen one unit wide reaches half a unit to each side, so the inset by 0.5 keeps the outline
  // wholly within 0 to 500.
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
  // The lines gathered by both loops form one path and are stroked together.
  cairo_stroke(cr);
  for (std::int32_t x = 1; x < board.Cols; ++x)
    for (std::int32_t y = 1; y < board.Rows; ++y) {
      if (!HasStone(board.Board, x, y)) continue;
      const auto circle = StoneCircleAt(board, {x, y}, W, H);
      if (!circle) continue;
      EllipsePath(cr, circle->x, circle->y, circle->rx, circle->ry);
      cairo_set_source_rgb(cr, 1, 1, 1);
      // The fill keeps the path for the outline that follows; the stroke then clears it, so the
      // next stone starts afresh.
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
    }
}

void DrawArrow(cairo_t* cr, const DiagramArrow& arrow) {
  SetColour(cr, arrow.colour);
  cairo_set_line_width(cr, arrow.width);
  // A butt cap ends the shaft exactly at the neck. Cap and width stay set in the context, so each
  // drawing step sets its own.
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

// The number's paper, then its digits' pen strokes, exactly as the SVG and the PNG draw them.
void DrawLabel(cairo_t* cr, const DiagramLabel& label) {
  SetColour(cr, DiagramPaper);
  cairo_rectangle(cr, label.left, label.top, label.right - label.left, label.bottom - label.top);
  cairo_fill(cr);
  SetColour(cr, label.colour);
  cairo_set_line_width(cr, label.penWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each stroke is a separate open line, so the pen lifts between the parts of a digit.
  for (const GlyphStroke& stroke : label.strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i)
      (i == 0 ? cairo_move_to : cairo_line_to)(cr, stroke[i].x, stroke[i].y);
    cairo_stroke(cr);
  }
}

}  // namespace

void PrintBoard(cairo_t* cr, const BoardState& board, double left, double top, double side) {
  EnterPicture(cr, left, top, side);
  DrawBoardInPicture(cr, board);
  // Pairs with the save in EnterPicture and gives the caller back its own coordinates, colour and
  // pen.
  cairo_restore(cr);
}

void PrintSolution(cairo_t* cr, const BoardState& board, const PickUpOrder& way, double left,
                   double top, double side) {
  EnterPicture(cr, left, top, side);
  DrawBoardInPicture(cr, board);
  // Every pick-up is a move of its own from the one before, so the way drawn as a walk numbers
  // every stone but the start, which is ringed.
  if (const std::optional<WalkDiagram> diagram =
          DiagramOfWalk(board, BoardPictureSide, BoardPictureSide, way)) {
    const DiagramRing& start = diagram->start;
    EllipsePath(cr, start.centre.x, start.centre.y, start.rx, start.ry);
    SetColour(cr, start.colour);
    cairo_set_line_width(cr, start.width);
    cairo_stroke(cr);
    for (const DiagramArrow& arrow : diagram->arrows) DrawArrow(cr, arrow);
    // Labels come last so that their paper covers any arrow beneath the digits.
    for (const DiagramLabel& label : diagram->labels) DrawLabel(cr, label);
  }
  cairo_restore(cr);
}

}  // namespace pebblewalk
