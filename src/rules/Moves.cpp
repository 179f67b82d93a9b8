#include "rules/Moves.h"

#include <algorithm>

namespace pebblewalk {

namespace {

// Indices from .. to-1 along a line of the array.
struct Span {
  std::int32_t from = 0;
  std::int32_t to = 0;
  bool Contains(std::int32_t i) const { return i >= from && i < to; }
};

// The indices a move going `way` from `at` may end on, after a move that went `last`.
inline Span SpanOf(Heading last, Heading way, Coord at, Reach reach) {
  if (!MayGo(last, way)) return {};
  const bool byRow = RunsAlongRow(way);
  const std::int32_t here = byRow ? at.x : at.y;
  const std::int32_t limit = std::min(byRow ? reach.cols : reach.rows, MaxGrid);
  if (TowardIndexZero(way)) {
    // Going on toward the top or the left, every stone from index 0 up to the player is a
    // destination, with no bound of the reach: the stones there lie between the border and the
    // player, so a player standing beyond the reach (a saved game the window never produces)
    // still has the way on that it had on the line it came along. A turn keeps to the reach.
    const std::int32_t end = way == last ? here : std::min(here, limit);
    return {0, std::min(end, MaxGrid)};
  }
  return {here >= MaxGrid ? MaxGrid : std::max(here + 1, 0), limit};
}

// Appends the stones at the indices of `span` along the row or the column through `at`.
int AppendStones(const Grid& grid, bool byRow, Coord at, Span span, CandidateList& moves,
                 int count) {
  const std::int32_t fixed = byRow ? at.y : at.x;
  if (fixed < 0 || fixed >= MaxGrid || span.from >= span.to) return count;
  // Cells are stored column first: along a row the next cell is a whole column further on.
  const std::size_t stride = byRow ? MaxGrid : 1;
  auto cell =
      static_cast<std::size_t>(byRow ? CellIndex(span.from, fixed) : CellIndex(fixed, span.from));
  for (std::int32_t i = span.from; i < span.to; ++i, cell += stride)
    if (grid[cell] != 0)
      moves[static_cast<std::size_t>(count++)] = byRow ? Coord{i, fixed} : Coord{fixed, i};
  return count;
}

}  // namespace

bool IsLegalMove(const Grid& grid, const Walker& walker, Coord to, Reach reach) {
  const Coord at = walker.current;
  const Heading way = HeadingOfMove(at, to);
  if (way == Heading::None || !HasStone(grid, to.x, to.y)) return false;
  return SpanOf(LastHeading(walker), way, at, reach).Contains(RunsAlongRow(way) ? to.x : to.y);
}

int CollectMoves(const Grid& grid, const Walker& walker, Reach reach, CandidateList& moves) {
  const Heading last = LastHeading(walker);
  const Coord at = walker.current;
  int count = 0;
  // Toward smaller indices first, so that each line comes out in ascending index order.
  const auto line = [&](Heading towardSmaller, Heading towardLarger) {
    const bool byRow = RunsAlongRow(towardSmaller);
    count = AppendStones(grid, byRow, at, SpanOf(last, towardSmaller, at, reach), moves, count);
    count = AppendStones(grid, byRow, at, SpanOf(last, towardLarger, at, reach), moves, count);
  };
  if (last == Heading::None || RunsAlongRow(last)) {
    line(Heading::Left, Heading::Right);
    line(Heading::Up, Heading::Down);
  } else {
    line(Heading::Up, Heading::Down);
    line(Heading::Left, Heading::Right);
  }
  return count;
}

}  // namespace pebblewalk
