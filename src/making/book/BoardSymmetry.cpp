/*
 * Compares square boards regardless of how they are turned or mirrored. One numbered mapping
 * serves both uses: picking the lowest of eight stone lists as a key, and finding the smallest
 * difference between two boards. Both look only at interior points, which the mapping permutes
 * among themselves.
 */
#include "making/book/BoardSymmetry.h"

#include <algorithm>

namespace pebblewalk {

namespace {

bool ColumnThenRow(Coord a, Coord b) {
  return a.x != b.x ? a.x < b.x : a.y < b.y;
}

// Symmetry `s` of the square of side `size`: bit 0 mirrors x, bit 1 mirrors y, bit 2 swaps them.
Coord Map(Coord c, std::int32_t size, int s) {
  Coord m = c;
  // The mirrors come before the swap: at size 6, s = 5 takes (1, 2) to (5, 2) and then to (2, 5).
  if ((s & 1) != 0) m.x = size - m.x;
  if ((s & 2) != 0) m.y = size - m.y;
  if ((s & 4) != 0) std::swap(m.x, m.y);
  return m;
}

}  // namespace

bool operator<(const SymmetryKey& a, const SymmetryKey& b) {
  if (a.size != b.size) return a.size < b.size;
  return std::ranges::lexicographical_compare(a.stones, b.stones, ColumnThenRow);
}

SymmetryKey CanonicalStones(const BoardState& state) {
  std::vector<Coord> stones;
  for (std::int32_t x = 1; x < state.Cols; ++x)
    for (std::int32_t y = 1; y < state.Rows; ++y)
      if (HasStone(state.Board, x, y)) stones.push_back({x, y});
  SymmetryKey key{state.Cols, stones};
  // Symmetry 0 is the list already in the key, gathered in sorted order by the loops above.
  for (int s = 1; s < 8; ++s) {
    std::vector<Coord> mapped;
    for (const Coord c : stones) mapped.push_back(Map(c, state.Cols, s));
    std::ranges::sort(mapped, ColumnThenRow);
    if (std::ranges::lexicographical_compare(mapped, key.stones, ColumnThenRow))
      key.stones = std::move(mapped);
  }
  return key;
}

int StonesApart(const BoardState& a, const BoardState& b) {
  int fewest = 2 * MaxGrid * MaxGrid;
  for (int s = 0; s < 8; ++s) {
    int apart = 0;
    for (std::int32_t x = 1; x < a.Cols; ++x)
      for (std::int32_t y = 1; y < a.Rows; ++y) {
        const Coord m = Map({x, y}, a.Cols, s);
        // Each point of b is met once, so a stone missing on either side counts.
        if (HasStone(a.Board, x, y) != HasStone(b.Board, m.x, m.y)) ++apart;
      }
    fewest = std::min(fewest, apart);
  }
  return fewest;
}

}  // namespace pebblewalk
