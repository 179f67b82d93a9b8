#pragma once

#include <cstdint>
#include <vector>

namespace pebblewalk {

// A book's puzzles are numbered with three digits, 001 to 999.
inline constexpr int MinBookPuzzles = 1;
inline constexpr int MaxBookPuzzles = 999;
inline constexpr int DefaultBookPuzzles = 120;

// One section of a book: its boards' size and stone count, and how many puzzles it holds.
struct BookSection {
  std::int32_t size = 0;
  std::int32_t stones = 0;
  int puzzles = 0;
};

// The sections of a book of `puzzles` puzzles, in rising size, the puzzles shared out evenly and
// the first sections taking one more where they do not divide; sections that get none are left
// out, so a short book has only the small sizes. Each size's stone count is one the unique growth
// reaches within about a second.
std::vector<BookSection> PlanBook(int puzzles);

}  // namespace pebblewalk
