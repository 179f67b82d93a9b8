/*
 * Turns a grid into paired column and row masks with a hash and a count, and back again. ClearPath
 * keeps the four in step, and Remove in the header goes through it as well. ToGrid and AnyOutside
 * read the columns alone, so they rely on that agreement.
 */
#include "solver/common/Stones.h"

#include <algorithm>
#include <bit>

#include "solver/common/BitCount.h"
#include "solver/common/SplitMix.h"

namespace pebblewalk {

namespace {

constexpr std::array<std::uint64_t, MaxGrid * MaxGrid> MakeZobrist() {
  std::array<std::uint64_t, MaxGrid * MaxGrid> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = SplitMix(i * 0x100000001b3ULL + 7);
  return keys;
}

constexpr auto kZobrist = MakeZobrist();

}  // namespace

std::uint64_t ZobristKey(std::int32_t x, std::int32_t y) {
  return kZobrist[static_cast<std::size_t>(CellIndex(x, y))];
}

Stones Stones::FromGrid(const Grid& grid) {
  Stones s;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y)
      if (HasStone(grid, x, y)) {
        s.column[x] |= LineMask{1} << y;
        s.row[y] |= LineMask{1} << x;
        s.hash ^= ZobristKey(x, y);
        ++s.count;
      }
  return s;
}

Grid Stones::ToGrid() const {
  Grid grid{};
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (LineMask m = column[static_cast<std::size_t>(x)]; m != 0; m &= m - 1)
      SetCell(grid, x, std::countr_zero(m), true);
  return grid;
}

void Stones::ClearPath(Axis axis, std::int32_t x, std::int32_t y, std::int32_t tx,
                       std::int32_t ty) {
  const bool byColumn = axis == Axis::Column;
  const std::int32_t line = byColumn ? x : y;
  // A line off the array has nothing to clear, and it must be turned away before it is used as an
  // index below.
  if (line < 0 || line >= MaxGrid) return;
  auto& lines = byColumn ? column : row;
  auto& crossing = byColumn ? row : column;
  const std::int32_t from = byColumn ? y : x;
  const std::int32_t to = byColumn ? ty : tx;
  LineMask gone = lines[line] & SpanMask(std::min(from, to), std::max(from, to));
  lines[line] &= ~gone;
  count -= BitCount(gone);
  for (; gone != 0; gone &= gone - 1) {
    const int i = std::countr_zero(gone);
    crossing[i] &= ~(LineMask{1} << line);
    // Keys are taken as (column, row), so a row move swaps the arguments: clearing x = 4 on row 7
    // must toggle ZobristKey(4, 7), the key FromGrid put in.
    hash ^= byColumn ? ZobristKey(line, i) : ZobristKey(i, line);
  }
}

bool Stones::AnyOutside(std::int32_t cols, std::int32_t rows) const {
  const LineMask inRows = rows <= 0 ? 0 : SpanMask(0, std::min(rows, MaxGrid) - 1);
  const std::int32_t inCols = WalkLimit(cols);
  for (std::int32_t x = 0; x < MaxGrid; ++x) {
    // With inCols 5 and rows 4, columns 0 to 4 allow 0xF, so a stone at (2, 4) leaves bit 4 over
    // and the answer is true.
    const LineMask allowed = x < inCols ? inRows : 0;
    if ((column[x] & ~allowed) != 0) return true;
  }
  return false;
}

}  // namespace pebblewalk
