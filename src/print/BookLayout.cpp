/*
 * Turns a book's sections into a list of pages, giving each board a caption position and a square
 * in points. LayOutBook starts with a title page and calls AddPart twice, puzzles first. Both
 * passes walk the sections in the same order, so a slot's index names the same puzzle in either
 * part. Page numbers come from the length of the shared list, so pages must be appended in reading
 * order.
 */
#include "print/BookLayout.h"

#include <algorithm>
#include <array>

namespace pebblewalk {

namespace {

struct Grid2 {
  int columns;
  int rows;
};

constexpr std::array<Grid2, 4> PuzzleGrids = {{{2, 3}, {2, 2}, {1, 2}, {1, 1}}};
constexpr std::array<Grid2, 5> SolutionGrids = {{{3, 4}, {2, 3}, {2, 2}, {1, 2}, {1, 1}}};

struct Area {
  double left, top, width, height;
};

Area ContentArea(PageSize page) {
  return {PageMargin, PageMargin + HeadingBand, page.width - 2 * PageMargin,
          page.height - 2 * PageMargin - HeadingBand - FooterBand};
}

double BoardSide(const Area& area, Grid2 grid) {
  return std::min(area.width / grid.columns - SlotGutter,
                  area.height / grid.rows - CaptionBand - SlotGutter);
}

// Takes the first grid whose cells are large enough, so the tables must run from most boards to
// fewest. On letter paper a size 12 puzzle gets 188.7 / 12 = 15.7 points in the 2 x 3 grid, under
// 16, and moves on to 2 x 2. The last grid is used even when its cells fall short.
template <std::size_t N>
Grid2 Choose(const std::array<Grid2, N>& grids, const Area& area, std::int32_t size,
             double minCell) {
  for (const Grid2 grid : grids)
    if (BoardSide(area, grid) / size >= minCell) return grid;
  return grids.back();
}

template <std::size_t N>
void AddPart(std::vector<BookPage>& pages, const Book& book, PageSize page, PageKind kind,
             const std::array<Grid2, N>& grids, double minCell) {
  const Area area = ContentArea(page);
  std::size_t first = 0;
  for (const BookSection& section : book.sections) {
    const Grid2 grid = Choose(grids, area, section.size, minCell);
    const double side = BoardSide(area, grid);
    const std::size_t perPage = static_cast<std::size_t>(grid.columns * grid.rows);
    const std::size_t end = first + static_cast<std::size_t>(section.puzzles);
    for (std::size_t at = first; at < end; at += perPage) {
      BookPage out;
      out.kind = kind;
      out.number = static_cast<int>(pages.size()) + 1;
      out.heading = std::string(kind == PageKind::Puzzles ? "Puzzles" : "Solutions") + ", size " +
                    std::to_string(section.size) + ", " + std::to_string(section.stones) +
                    " stones";
      for (std::size_t i = at; i < std::min(end, at + perPage); ++i) {
        const int cell = static_cast<int>(i - at);
        const double slotWidth = area.width / grid.columns, slotHeight = area.height / grid.rows;
        // Cells fill row by row: with two columns, cell 3 lands in column 1 of row 1.
        const double slotLeft = area.left + slotWidth * (cell % grid.columns);
        const double slotTop = area.top + slotHeight * (cell / grid.columns);
        BoardSlot slot;
        slot.puzzle = i;
        slot.left = slotLeft + (slotWidth - side) / 2;
        slot.top = slotTop + CaptionBand;
        slot.side = side;
        slot.captionX = slot.left;
        slot.captionY = slotTop + CaptionBand - 5;
        out.slots.push_back(slot);
      }
      pages.push_back(std::move(out));
    }
    first = end;
  }
}

}  // namespace

std::vector<BookPage> LayOutBook(const Book& book, PageSize page) {
  std::vector<BookPage> pages(1);
  AddPart(pages, book, page, PageKind::Puzzles, PuzzleGrids, MinPuzzleCell);
  AddPart(pages, book, page, PageKind::Solutions, SolutionGrids, MinSolutionCell);
  return pages;
}

}  // namespace pebblewalk
