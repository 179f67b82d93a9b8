#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "making/book/MakeBook.h"
#include "print/Paper.h"

namespace pebblewalk {

// Where one board goes on a page, in points from the page's top-left corner: its caption's
// baseline, and the square the board fills.
struct BoardSlot {
  std::size_t puzzle = 0;  // index into Book::puzzles
  double captionX = 0;
  double captionY = 0;
  double left = 0;
  double top = 0;
  double side = 0;
};

enum class PageKind { Title, Puzzles, Solutions };

struct BookPage {
  PageKind kind = PageKind::Title;
  int number = 1;  // printed at the foot of every page but the title
  std::string heading;
  std::vector<BoardSlot> slots;
};

// The margins and bands of every page, in points.
inline constexpr double PageMargin = 42;
inline constexpr double HeadingBand = 28;
inline constexpr double FooterBand = 24;
inline constexpr double CaptionBand = 16;
inline constexpr double SlotGutter = 14;
// The smallest cell a board is printed at: a puzzle's at about 5.6 mm, so that a pencil mark fits
// in it; a solution's at about 4.2 mm, where two digits inside a stone are still easy to read.
inline constexpr double MinPuzzleCell = 16;
inline constexpr double MinSolutionCell = 12;

// The title page, then each section's puzzles and then each section's solutions, every section
// on pages of its own, with as many boards to a page as keep their cells at the smallest size
// above or larger: 6, 4, 2 or 1 puzzles, or 12, 6, 4, 2 or 1 solutions.
std::vector<BookPage> LayOutBook(const Book& book, PageSize page);

}  // namespace pebblewalk
