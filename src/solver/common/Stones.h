#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/BoardState.h"

namespace pebblewalk {

using LineMask = std::uint32_t;  // bit i: index i along one column or row of the 30 x 30 array

enum class Axis : std::uint8_t { Column, Row };  // the line a move runs along
constexpr Axis Other(Axis axis) {
  return axis == Axis::Column ? Axis::Row : Axis::Column;
}

// Bits from..to inclusive, clipped to the array; empty when from > to.
constexpr LineMask SpanMask(std::int32_t from, std::int32_t to) {
  if (from < 0) from = 0;
  if (to > MaxGrid - 1) to = MaxGrid - 1;
  if (from > to) return 0;
  const std::uint64_t upto = (std::uint64_t{1} << (to + 1)) - 1;
  return static_cast<LineMask>(upto & ~((std::uint64_t{1} << from) - 1));
}

// The stones still on the board, as one bitmask per column and one per row, with a Zobrist hash
// that follows every removal. This replaces the literal search's 900-byte copies: a move is a
// mask operation on one line plus a few bit updates on the crossing lines.
struct Stones {
  std::array<LineMask, MaxGrid> column{};  // column[x] bit y: stone at (x, y)
  std::array<LineMask, MaxGrid> row{};     // row[y] bit x: stone at (x, y)
  std::uint64_t hash = 0;
  int count = 0;

  static Stones FromGrid(const Grid& grid);
  Grid ToGrid() const;

  bool Empty() const { return count == 0; }
  bool Has(std::int32_t x, std::int32_t y) const {
    return x >= 0 && x < MaxGrid && y >= 0 && y < MaxGrid && ((column[x] >> y) & 1U) != 0;
  }
  // Stones on the line of `axis` through (x, y): the column x or the row y.
  LineMask Line(Axis axis, std::int32_t x, std::int32_t y) const {
    if (axis == Axis::Column) return x >= 0 && x < MaxGrid ? column[x] : 0;
    return y >= 0 && y < MaxGrid ? row[y] : 0;
  }
  // Removes every stone from (x, y) to (tx, ty) inclusive; the two lie on one line of `axis`.
  void ClearPath(Axis axis, std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty);
  void Remove(std::int32_t x, std::int32_t y) {
    if (Has(x, y)) ClearPath(Axis::Column, x, y, x, y);
  }
  // Whether a stone lies outside columns 0..cols-1 or rows 0..rows-1.
  bool AnyOutside(std::int32_t cols, std::int32_t rows) const;
};

std::uint64_t ZobristKey(std::int32_t x, std::int32_t y);

}  // namespace pebblewalk
