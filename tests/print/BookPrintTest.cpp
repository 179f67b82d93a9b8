// The printed book: as many pages as the layout lays out, and the boards drawn where the layout
// puts them, as the game draws them, with the way over them at the back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/Geometry.h"
#include "board/Picture.h"
#include "board/StoneCircle.h"
#include "board/WalkDiagram.h"
#include "making/generate/WalkLaid.h"
#include "print/BookLayout.h"
#include "print/BookPdf.h"

namespace pebblewalk {
namespace {

// A book of one size-6 puzzle of three stones, cleared by 1 1, 3 1, 3 3.
Book OnePuzzleBook() {
  BookPuzzle puzzle;
  puzzle.number = 1;
  puzzle.way = {{1, 1}, {3, 1}, {3, 3}};
  puzzle.board = BoardWithStones(6, puzzle.way);
  Book book;
  book.sections = {{6, 3, 1}};
  book.puzzles = {puzzle};
  return book;
}

// The default plan's sections, each puzzle that one board: only the sections shape the layout.
Book DefaultPlanBook() {
  Book book;
  book.sections = PlanBook(DefaultBookPuzzles);
  const BookPuzzle puzzle = OnePuzzleBook().puzzles.front();
  for (int i = 0; i < DefaultBookPuzzles; ++i) book.puzzles.push_back(puzzle);
  return book;
}

std::size_t PdfPages(const std::string& pdf) {
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

TEST(BookPdf, HasTheTitleThePuzzlesAndTheSolutionsPages) {
  struct Case {
    Book book;
    Paper paper;
    std::size_t pages;
  };
  const std::vector<Case> cases = {
      {OnePuzzleBook(), Paper::A4, 3},
      {DefaultPlanBook(), Paper::A4, 56},
      {DefaultPlanBook(), Paper::Letter, 68},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> pdf = BookPdf(c.book, c.paper);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(LayOutBook(c.book, PageSizeOf(c.paper)).size(), c.pages);
    EXPECT_EQ(PdfPages(*pdf), c.pages);
  }
}

constexpr double PixelsPerPoint = 4;

bool Dark(std::uint32_t argb) {
  return ((argb >> 16) & 0xff) < 128 && ((argb >> 8) & 0xff) < 128 && (argb & 0xff) < 128;
}
bool White(std::uint32_t argb) {
  return (argb & 0xffffff) == 0xffffff;
}

// The page pixel of a point of the board's 500-pixel picture drawn in `slot`.
std::uint32_t PixelAt(const PagePixels& page, const BoardSlot& slot, DiagramPoint p) {
  const double scale = slot.side / BoardPictureSide;
  return page.At(static_cast<int>((slot.left + p.x * scale) * PixelsPerPoint),
                 static_cast<int>((slot.top + p.y * scale) * PixelsPerPoint));
}

TEST(BookPage, DrawsEachBoardWhereTheLayoutPutsIt) {
  const Book book = OnePuzzleBook();
  const BoardState& board = book.puzzles.front().board;
  const BookPage layout = LayOutBook(book, PageSizeOf(Paper::A4)).at(1);
  ASSERT_EQ(layout.kind, PageKind::Puzzles);
  ASSERT_EQ(layout.slots.size(), 1u);
  const BoardSlot& slot = layout.slots.front();
  const PagePixels page = RenderBookPage(book, Paper::A4, 1, PixelsPerPoint);
  for (std::int32_t x = 1; x < board.Cols; ++x)
    for (std::int32_t y = 1; y < board.Rows; ++y) {
      SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
      const StoneCircle circle = *StoneCircleAt(board, {x, y}, BoardPictureSide, BoardPictureSide);
      if (HasStone(board.Board, x, y)) {
        // A white stone over the crossing, ringed in black.
        EXPECT_TRUE(White(PixelAt(page, slot, {circle.x, circle.y})));
        EXPECT_TRUE(Dark(PixelAt(page, slot, {circle.x, circle.y - circle.ry})));
      } else {
        const DiagramPoint crossing{*GridLinePixel(x, BoardPictureSide, board.Cols) + 0.5,
                                    *GridLinePixel(y, BoardPictureSide, board.Rows) + 0.5};
        EXPECT_TRUE(Dark(PixelAt(page, slot, crossing)));
        // The middle of a cell is the white ground.
        EXPECT_TRUE(White(PixelAt(page, slot, {crossing.x + 40, crossing.y + 40})));
      }
    }
  // Outside the board the page is white.
  EXPECT_TRUE(White(PixelAt(page, slot, {-10, 250})));
  EXPECT_TRUE(White(PixelAt(page, slot, {250, BoardPictureSide + 10})));
}

TEST(BookPage, NumbersEveryStoneOfTheSolutionAndDrawsItsMoves) {
  const Book book = OnePuzzleBook();
  const BookPuzzle& puzzle = book.puzzles.front();
  const BookPage layout = LayOutBook(book, PageSizeOf(Paper::A4)).at(2);
  ASSERT_EQ(layout.kind, PageKind::Solutions);
  const BoardSlot& slot = layout.slots.front();
  const PagePixels page = RenderBookPage(book, Paper::A4, 2, PixelsPerPoint);
  const std::optional<WalkDiagram> diagram =
      DiagramOfWalk(puzzle.board, BoardPictureSide, BoardPictureSide, puzzle.way);
  ASSERT_TRUE(diagram);
  ASSERT_EQ(diagram->labels.size(), puzzle.way.size() - 1);
  // Each number inside its stone: ink within its box, in the move's colour.
  for (const DiagramLabel& label : diagram->labels) {
    SCOPED_TRACE(label.number);
    bool ink = false;
    for (const GlyphStroke& stroke : label.strokes)
      for (const DiagramPoint p : stroke) ink = ink || !White(PixelAt(page, slot, p));
    EXPECT_TRUE(ink);
  }
  // Each move's shaft, halfway along, in its colour.
  for (const DiagramArrow& arrow : diagram->arrows) {
    const DiagramPoint middle{(arrow.tail.x + arrow.neck.x) / 2, (arrow.tail.y + arrow.neck.y) / 2};
    const DiagramColour c = arrow.colour;
    EXPECT_EQ(PixelAt(page, slot, middle) & 0xffffff,
              std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue)
        << "move " << arrow.number;
  }
  // The start ringed in ink.
  const DiagramRing& start = diagram->start;
  EXPECT_TRUE(Dark(PixelAt(page, slot, {start.centre.x, start.centre.y - start.ry})));
}

}  // namespace
}  // namespace pebblewalk
