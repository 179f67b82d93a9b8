#include "solver/Cuts.h"

#include <bit>

#include "solver/EndWall.h"

namespace pebblewalk {

namespace {

using VertexMask = std::uint32_t;  // one bit per column (or per row)

// How many stones back from the last one the end wall looks. Looking further back is sound but
// does not pay: on the dense boards it saves under 1% of the positions (none at all where a hint
// takes millions) and costs more than it saves.
constexpr int EndWalls = 1;

constexpr LineMask Bit(int i) {
  return LineMask{1} << i;
}
constexpr LineMask Lowest(LineMask m) {
  return m & (~m + 1);
}
constexpr LineMask Highest(LineMask m) {
  return m == 0 ? 0 : Bit(31 - std::countl_zero(m));
}

struct Component {
  VertexMask columns = 0;
  VertexMask rows = 0;
};

// Grows the given vertices into the union of their components in the graph whose edges are
// the stones of `byColumn` / `byRow`.
Component Grow(Component reached, const std::array<LineMask, MaxGrid>& byColumn,
               const std::array<LineMask, MaxGrid>& byRow) {
  VertexMask newColumns = reached.columns;
  VertexMask newRows = reached.rows;
  while ((newColumns | newRows) != 0) {
    VertexMask rows = 0;
    for (VertexMask m = newColumns; m != 0; m &= m - 1) rows |= byColumn[std::countr_zero(m)];
    VertexMask columns = 0;
    for (VertexMask m = newRows; m != 0; m &= m - 1) columns |= byRow[std::countr_zero(m)];
    newRows = rows & ~reached.rows;
    newColumns = columns & ~reached.columns;
    reached.rows |= newRows;
    reached.columns |= newColumns;
  }
  return reached;
}

Component StartVertex(std::int32_t x, std::int32_t y, Axis next) {
  return next == Axis::Column ? Component{Bit(x), 0} : Component{0, Bit(y)};
}

}  // namespace

Cut FindCut(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  VertexMask occupied = 0;
  for (int c = 0; c < MaxGrid; ++c)
    if (stones.column[c] != 0) occupied |= Bit(c);

  const Component start = StartVertex(x, y, next);
  const Component linked = Grow(start, stones.column, stones.row);
  if ((occupied & ~linked.columns) != 0) return Cut::Unlinked;

  // Fixed stones: extreme in their column and in their row, the current position counting as
  // an element of the line of the next move (the first move starts there).
  std::array<LineMask, MaxGrid> freeByColumn = stones.column;
  std::array<LineMask, MaxGrid> freeByRow = stones.row;
  VertexMask oddColumns = 0;
  VertexMask oddRows = 0;
  std::array<LastStone, 2> last{};
  int lastCount = 0;
  for (VertexMask m = occupied; m != 0; m &= m - 1) {
    const int c = std::countr_zero(m);
    const LineMask inColumn = stones.column[c] | (next == Axis::Column && c == x ? Bit(y) : 0);
    const LineMask ends = (Lowest(inColumn) | Highest(inColumn)) & stones.column[c];
    for (LineMask e = ends; e != 0; e &= e - 1) {
      const int r = std::countr_zero(e);
      const LineMask inRow = stones.row[r] | (next == Axis::Row && r == y ? Bit(x) : 0);
      if (((Lowest(inRow) | Highest(inRow)) & Bit(c)) == 0) continue;
      const bool aloneInRow = stones.row[r] == Bit(c) && !(next == Axis::Row && r == y);
      const bool aloneInColumn = stones.column[c] == Bit(r) && !(next == Axis::Column && c == x);
      if (aloneInRow != aloneInColumn && lastCount < static_cast<int>(last.size()))
        last[static_cast<std::size_t>(lastCount++)] = {c, r, aloneInRow ? Axis::Column : Axis::Row};
      freeByColumn[c] &= ~Bit(r);
      freeByRow[r] &= ~Bit(c);
      oddColumns ^= Bit(c);
      oddRows ^= Bit(r);
    }
  }

  int oddComponents = 0;
  bool startInOdd = false;
  while ((oddColumns | oddRows) != 0) {
    const Component seed =
        oddColumns != 0 ? Component{Lowest(oddColumns), 0} : Component{0, Lowest(oddRows)};
    const Component part = Grow(seed, freeByColumn, freeByRow);
    const int odd = std::popcount(part.columns & oddColumns) + std::popcount(part.rows & oddRows);
    oddColumns &= ~part.columns;
    oddRows &= ~part.rows;
    if (odd % 2 == 0) continue;
    if (++oddComponents > 2) return Cut::OddTrail;
    if ((part.columns & start.columns) != 0 || (part.rows & start.rows) != 0) startInOdd = true;
  }
  if (oddComponents != 0 && !startInOdd) return Cut::OddTrail;
  for (int i = 0; i < lastCount; ++i) {
    const LastStone& f = last[static_cast<std::size_t>(i)];
    const bool onItsLines = next == Axis::Column ? x == f.x : y == f.y;
    if (!onItsLines && !EndOfWalkPossible(stones, x, y, next, f, EndWalls)) return Cut::EndWall;
  }
  return Cut::None;
}

}  // namespace pebblewalk
