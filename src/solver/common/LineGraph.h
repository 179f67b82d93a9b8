#pragma once

#include <array>
#include <cstdint>

#include "solver/common/Stones.h"

namespace pebblewalk {

// The board as a bipartite graph: one vertex per column, one per row, and one edge per stone
// joining its column and its row. The stones a walk lands on, in order, are a trail of it, which
// both the turning search's cuts and the flow check reason about.

using VertexMask = std::uint32_t;  // one bit per column (or per row)

constexpr VertexMask VertexBit(int i) {
  return VertexMask{1} << i;
}

// A set of vertices: columns and rows.
struct Component {
  VertexMask columns = 0;
  VertexMask rows = 0;
};

// The vertex of the line the next move runs along from (x, y).
constexpr Component StartVertex(std::int32_t x, std::int32_t y, Axis next) {
  return next == Axis::Column ? Component{VertexBit(x), 0} : Component{0, VertexBit(y)};
}

// Grows the given vertices into the union of their components in the graph whose edges are
// the stones of `byColumn` / `byRow`.
Component Grow(Component reached, const std::array<LineMask, MaxGrid>& byColumn,
               const std::array<LineMask, MaxGrid>& byRow);

}  // namespace pebblewalk
