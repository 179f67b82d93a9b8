#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"

namespace pebblewalk {

// The stones of a board the same for all eight symmetries of its square: the lowest, in
// column-then-row order, of the eight sorted stone lists. The interior 1 .. size-1 maps to
// itself under x -> size - x, y -> size - y and swapping x and y, and the move rule reads the
// same in every direction, so two boards with the same key are one puzzle turned or mirrored.
struct SymmetryKey {
  std::int32_t size = 0;
  std::vector<Coord> stones;
  friend bool operator==(const SymmetryKey&, const SymmetryKey&) = default;
};

// An order of keys, for sets of them: by size, then the stones in column-then-row order.
bool operator<(const SymmetryKey& a, const SymmetryKey& b);

SymmetryKey CanonicalStones(const BoardState& state);

// How far apart two boards of one size are: the fewest stones that one has and the other has not,
// both ways counted, over the eight symmetries of the second. One stone moved is 2 apart.
int StonesApart(const BoardState& a, const BoardState& b);

}  // namespace pebblewalk
