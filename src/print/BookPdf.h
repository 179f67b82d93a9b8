#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "making/book/MakeBook.h"
#include "print/Paper.h"

namespace pebblewalk {

// The printed book as the bytes of a PDF: a title page with the rules and how to open a puzzle
// in the game, the puzzles, then the solutions, pages laid out by LayOutBook and numbered at the
// foot. nullopt when cairo could not make it.
std::optional<std::string> BookPdf(const Book& book, Paper paper);

// One page of the book drawn by the same code into pixels, `pixelsPerPoint` to the point:
// 0xAARRGGBB, row by row from the top.
struct PagePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const {
    return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};
PagePixels RenderBookPage(const Book& book, Paper paper, std::size_t page, double pixelsPerPoint);

}  // namespace pebblewalk
