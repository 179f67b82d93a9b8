/*
 * Finds which lines can be reached from a starting set by spreading across stones, alternating
 * between columns and rows in rounds.
 */
#include "solver/common/LineGraph.h"

#include <bit>

namespace pebblewalk {

Component Grow(Component reached, const std::array<LineMask, MaxGrid>& byColumn,
               const std::array<LineMask, MaxGrid>& byRow) {
  VertexMask newColumns = reached.columns;
  VertexMask newRows = reached.rows;
  while ((newColumns | newRows) != 0) {
    VertexMask rows = 0;
    for (VertexMask m = newColumns; m != 0; m &= m - 1) rows |= byColumn[std::countr_zero(m)];
    VertexMask columns = 0;
    for (VertexMask m = newRows; m != 0; m &= m - 1) columns |= byRow[std::countr_zero(m)];
    // Only vertices not reached before go into the next round, so the loop ends even when the
    // stones form a cycle.
    newRows = rows & ~reached.rows;
    newColumns = columns & ~reached.columns;
    reached.rows |= newRows;
    reached.columns |= newColumns;
  }
  return reached;
}

}  // namespace pebblewalk
