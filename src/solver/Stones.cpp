/*
 * Keeps a set of stones as bitmasks held twice, by column and by row, beside a running count and
 * an XOR hash. FromGrid builds all four, and ClearPath has to change them together, because the
 * queries read one view at a time and would go wrong if the two drifted apart. The hash keys come
 * from a table computed at compile time, so equal sets of stones hash alike however they were
 * reached.
 */
#include "solver/Stones.h"

#include <algorithm>

namespace pebblewalk {

namespace {

constexpr std::uint64_t SplitMix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::array<std::uint64_t, MaxGrid * MaxGrid> MakeZobrist() {
  std::array<std::uint64_t, MaxGrid * MaxGrid> keys{};
  // The seeds differ from cell to cell and the mixing steps are invertible, so no two cells share
  // a key.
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

void Stones::ClearPath(Axis axis, std::int32_t x, std::int32_t y, std::int32_t tx,
                       std::int32_t ty) {
  if (axis == Axis::Column) {
    if (x < 0 || x >= MaxGrid) return;
    // Masking with the line keeps only stones really there; toggling the key of an empty cell
    // would corrupt the hash. With stones at rows 2, 5 and 9, a move from 5 to 2 gives gone =
    // 0b100100, so count drops by 2.
    LineMask gone = column[x] & SpanMask(std::min(y, ty), std::max(y, ty));
    column[x] &= ~gone;
    count -= std::popcount(gone);
    for (; gone != 0; gone &= gone - 1) {
      const int r = std::countr_zero(gone);
      row[r] &= ~(LineMask{1} << x);
      hash ^= ZobristKey(x, r);
    }
  } else {
    if (y < 0 || y >= MaxGrid) return;
    LineMask gone = row[y] & SpanMask(std::min(x, tx), std::max(x, tx));
    row[y] &= ~gone;
    count -= std::popcount(gone);
    for (; gone != 0; gone &= gone - 1) {
      const int c = std::countr_zero(gone);
      column[c] &= ~(LineMask{1} << y);
      hash ^= ZobristKey(c, y);
    }
  }
}

bool Stones::AnyOutside(std::int32_t cols, std::int32_t rows) const {
  const LineMask inRows = rows <= 0 ? 0 : SpanMask(0, std::min(rows, MaxGrid) - 1);
  const std::int32_t inCols = std::clamp(cols, 0, MaxGrid);
  for (std::int32_t x = 0; x < MaxGrid; ++x) {
    // Columns past the limit allow no rows at all, so a stone there counts as outside.
    const LineMask allowed = x < inCols ? inRows : 0;
    if ((column[x] & ~allowed) != 0) return true;
  }
  return false;
}

int PathStones(const Stones& stones, Axis axis, std::int32_t x, std::int32_t y, std::int32_t tx,
               std::int32_t ty) {
  if (axis == Axis::Column)
    return std::popcount(stones.Line(axis, x, y) & SpanMask(std::min(y, ty), std::max(y, ty)));
  return std::popcount(stones.Line(axis, x, y) & SpanMask(std::min(x, tx), std::max(x, tx)));
}

}  // namespace pebblewalk
