#include "solver/turning/Cuts.h"

#include <array>
#include <bit>
#include <initializer_list>

#include "solver/common/BitCount.h"
#include "solver/common/LineGraph.h"
#include "solver/turning/EndWall.h"

namespace pebblewalk {

namespace {

// How many stones back from the last one the end wall looks. Looking further back is sound but
// does not pay: it rarely cuts a node more, and never where a hint is slow.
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

// The fixed stones of column c (Cuts.h): at an end of the column and at an end of their row, the
// current position counting on the line of the next move.
LineMask FixedInColumn(const Stones& stones, std::int32_t x, std::int32_t y, Axis next, int c) {
  const LineMask inColumn = stones.column[c] | (next == Axis::Column && c == x ? Bit(y) : 0);
  LineMask fixed = 0;
  for (LineMask e = (Lowest(inColumn) | Highest(inColumn)) & stones.column[c]; e != 0; e &= e - 1) {
    const int r = std::countr_zero(e);
    const LineMask inRow = stones.row[r] | (next == Axis::Row && r == y ? Bit(x) : 0);
    if (((Lowest(inRow) | Highest(inRow)) & Bit(c)) != 0) fixed |= Bit(r);
  }
  return fixed;
}

// The parity test of Cuts.h: the stones of `freeBy...` may or may not be landed on, and the
// vertices of `odd...` have odd degree in the stones that must be.
bool TrailParityPossible(const std::array<LineMask, MaxGrid>& freeByColumn,
                         const std::array<LineMask, MaxGrid>& freeByRow, VertexMask oddColumns,
                         VertexMask oddRows, Component start) {
  int oddComponents = 0;
  bool startInOdd = false;
  while ((oddColumns | oddRows) != 0) {
    const Component seed =
        oddColumns != 0 ? Component{Lowest(oddColumns), 0} : Component{0, Lowest(oddRows)};
    const Component part = Grow(seed, freeByColumn, freeByRow);
    const bool odd = OddBitCount(part.columns & oddColumns) != OddBitCount(part.rows & oddRows);
    oddColumns &= ~part.columns;
    oddRows &= ~part.rows;
    if (!odd) continue;
    if (++oddComponents > 2) return false;
    if ((part.columns & start.columns) != 0 || (part.rows & start.rows) != 0) startInOdd = true;
  }
  return oddComponents == 0 || startInOdd;
}

// A leaf: a stone whose one line holds nothing else (nor the current position on the line of
// the next move), so that it can be reached only along its other line, `along`.
struct Leaf {
  std::int32_t x = 0;
  std::int32_t y = 0;
  Axis along = Axis::Column;
};

// At most this many leaves are looked at; a position with more is left to the other tests, which
// keeps the test's cost bounded. Positions met in play have fewer.
constexpr int MaxLeaves = 16;

// The leaves test looks only at positions with at least this many stones. Below it the search
// settles a question in a few dozen nodes, and the test, one parity test per leaf at each of
// them, costs more time than it saves.
constexpr int LeavesFrom = 24;

// The leaves test of Cuts.h for one choice of the last stone: `last` is the index of the leaf
// landed on last, or -1 when the walk lands on none of them.
bool LeafCaseOpen(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                  VertexMask occupied, const std::array<LineMask, MaxGrid>& fixedByColumn,
                  Component start, const std::array<Leaf, MaxLeaves>& leaves, int leafCount,
                  int last) {
  // The leaves that are never landed on: every one but the last, by column and by row.
  std::array<LineMask, MaxGrid> never{};
  std::array<LineMask, MaxGrid> neverByRow{};
  for (int i = 0; i < leafCount; ++i) {
    if (i == last) continue;
    const LineMask bit = Bit(leaves[i].y);
    if ((fixedByColumn[leaves[i].x] & bit) != 0) return false;  // it can never be passed over
    never[leaves[i].x] |= bit;
    neverByRow[leaves[i].y] |= Bit(leaves[i].x);
  }
  std::array<LineMask, MaxGrid> landed = fixedByColumn;
  if (last >= 0) landed[leaves[last].x] |= Bit(leaves[last].y);

  // Each other leaf goes by a move along its line that passes over it: from a standing point on
  // one side (a stone landed on, or the current position when the first move runs along that
  // line) to a stone landed on at the other side.
  for (int i = 0; i < leafCount; ++i) {
    if (i == last) continue;
    const Leaf& leaf = leaves[i];
    const bool alongColumn = leaf.along == Axis::Column;
    const std::int32_t at = alongColumn ? leaf.y : leaf.x;
    // Leaves of this line that are never landed on cannot be standing points.
    const LineMask line = alongColumn ? stones.column[leaf.x] & ~never[leaf.x]
                                      : stones.row[leaf.y] & ~neverByRow[leaf.y];
    const bool fromHere = next == leaf.along && (alongColumn ? x == leaf.x : y == leaf.y);
    const std::int32_t here = alongColumn ? y : x;
    const LineMask below = line & (Bit(at) - 1);
    const LineMask above = line & ~(Bit(at + 1) - 1);
    for (const bool low : {true, false}) {
      const LineMask side = low ? below : above;
      if (fromHere && (low ? here < at : here > at)) continue;
      if (side == 0) return false;
      if (SingleBit(side)) {
        const int t = std::countr_zero(side);
        if (alongColumn)
          landed[leaf.x] |= Bit(t);
        else
          landed[t] |= Bit(leaf.y);
      }
    }
  }

  std::array<LineMask, MaxGrid> freeByColumn{};
  std::array<LineMask, MaxGrid> freeByRow{};
  VertexMask oddColumns = 0;
  VertexMask oddRows = 0;
  for (VertexMask o = occupied; o != 0; o &= o - 1) {
    const int c = std::countr_zero(o);
    if (OddBitCount(landed[c])) oddColumns ^= Bit(c);
    for (LineMask m = landed[c]; m != 0; m &= m - 1) oddRows ^= Bit(std::countr_zero(m));
    const LineMask free = stones.column[c] & ~landed[c] & ~never[c];
    freeByColumn[c] = free;
    for (LineMask m = free; m != 0; m &= m - 1) freeByRow[std::countr_zero(m)] |= Bit(c);
  }
  return TrailParityPossible(freeByColumn, freeByRow, oddColumns, oddRows, start);
}

// The leaves test of Cuts.h: false when every choice of the last stone among the leaves, and the
// choice of none, fails.
bool LeafCasePossible(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                      VertexMask occupied, const std::array<LineMask, MaxGrid>& fixedByColumn,
                      Component start) {
  // A leaf is the one stone of its line (the current position not on it as the line of the next
  // move) whose other line holds more; looked for line by line.
  std::array<Leaf, MaxLeaves> leaves{};
  int leafCount = 0;
  for (int r = 0; r < MaxGrid; ++r) {
    if (!AloneInRow(stones, y, next, r)) continue;
    const int c = std::countr_zero(stones.row[r]);
    if (AloneInColumn(stones, x, next, c)) continue;
    if (leafCount == MaxLeaves) return true;
    leaves[leafCount++] = {c, r, Axis::Column};
  }
  for (VertexMask o = occupied; o != 0; o &= o - 1) {
    const int c = std::countr_zero(o);
    if (!AloneInColumn(stones, x, next, c)) continue;
    const int r = std::countr_zero(stones.column[c]);
    if (AloneInRow(stones, y, next, r)) continue;
    if (leafCount == MaxLeaves) return true;
    leaves[leafCount++] = {c, r, Axis::Row};
  }
  if (leafCount == 0) return true;  // the parity test has already looked at this case
  for (int last = -1; last < leafCount; ++last)
    if (LeafCaseOpen(stones, x, y, next, occupied, fixedByColumn, start, leaves, leafCount, last))
      return true;
  return false;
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
    for (LineMask e = FixedInColumn(stones, x, y, next, c); e != 0; e &= e - 1) {
      const int r = std::countr_zero(e);
      const bool aloneInRow = AloneInRow(stones, y, next, r);
      const bool aloneInColumn = AloneInColumn(stones, x, next, c);
      if (aloneInRow != aloneInColumn && lastCount < static_cast<int>(last.size()))
        last[static_cast<std::size_t>(lastCount++)] = {c, r, aloneInRow ? Axis::Column : Axis::Row};
      freeByColumn[c] &= ~Bit(r);
      freeByRow[r] &= ~Bit(c);
      oddColumns ^= Bit(c);
      oddRows ^= Bit(r);
    }
  }

  if (!TrailParityPossible(freeByColumn, freeByRow, oddColumns, oddRows, start))
    return Cut::OddTrail;
  for (int i = 0; i < lastCount; ++i) {
    const LastStone& f = last[static_cast<std::size_t>(i)];
    const bool onItsLines = next == Axis::Column ? x == f.x : y == f.y;
    if (!onItsLines && !EndOfWalkPossible(stones, x, y, next, f, EndWalls)) return Cut::EndWall;
  }
  if (stones.count < LeavesFrom) return Cut::None;
  std::array<LineMask, MaxGrid> fixedByColumn{};
  for (VertexMask m = occupied; m != 0; m &= m - 1) {
    const int c = std::countr_zero(m);
    fixedByColumn[c] = stones.column[c] & ~freeByColumn[c];
  }
  if (!LeafCasePossible(stones, x, y, next, occupied, fixedByColumn, start)) return Cut::Leaves;
  return Cut::None;
}

bool LeavesAllowAWalk(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  VertexMask occupied = 0;
  std::array<LineMask, MaxGrid> fixedByColumn{};
  for (int c = 0; c < MaxGrid; ++c) {
    if (stones.column[c] == 0) continue;
    occupied |= Bit(c);
    fixedByColumn[c] = FixedInColumn(stones, x, y, next, c);
  }
  return LeafCasePossible(stones, x, y, next, occupied, fixedByColumn, StartVertex(x, y, next));
}

bool AloneInColumn(const Stones& stones, std::int32_t x, Axis next, int c) {
  return SingleBit(stones.column[c]) && !(next == Axis::Column && c == x);
}

bool AloneInRow(const Stones& stones, std::int32_t y, Axis next, int r) {
  return SingleBit(stones.row[r]) && !(next == Axis::Row && r == y);
}

}  // namespace pebblewalk
