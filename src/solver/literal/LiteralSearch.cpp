#include "solver/literal/LiteralSearch.h"

#include <algorithm>
#include <vector>

#include "rules/Moves.h"
#include "solver/common/NodeCounter.h"

namespace pebblewalk {

namespace {

// One level of the search: its input grid (the parent's working copy after the move here), the
// position, and the candidates still to try.
struct Level {
  Grid grid;
  CandidateList moves;
  Walker walker;
  int count = 0;
  int next = 0;

  void Enter(const Grid& from, const Walker& at, Reach reach) {
    grid = from;
    walker = at;
    count = CollectMoves(grid, walker, reach, moves);
  }
};

SearchResult Run(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 const Grid& board, std::int32_t cols, std::int32_t rows,
                 const SearchControl& control, std::uint64_t& nodes) {
  NodeCounter counter(control, nodes);
  // Every move picks up at least one stone, so the chain is never deeper than the stone count.
  std::vector<Level> levels;
  levels.reserve(CountStones(board) + 1);
  const Reach reach{cols, rows};
  levels.emplace_back().Enter(board, {{px, py}, {x, y}}, reach);

  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.count) {
      levels.pop_back();
      continue;
    }
    const Coord to = level.moves[static_cast<std::size_t>(level.next++)];
    if (!counter.Tick()) return SearchResult::Stopped;
    Grid work = level.grid;
    const Walker after = ApplyMove(work, level.walker, to);
    if (IsCleared(work)) return SearchResult::Found;
    levels.emplace_back().Enter(work, after, reach);  // `level` may move; it is not used after this
  }
  return SearchResult::None;
}

}  // namespace

SearchResult LiteralSearchMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                                const Grid& board, std::int32_t cols, std::int32_t rows,
                                const SearchControl& control, std::uint64_t& nodes) {
  return Run(px, py, x, y, board, cols, rows, control, nodes);
}

SearchResult LiteralSolvableFrom(const Grid& board, std::int32_t cols, std::int32_t rows,
                                 std::int32_t x, std::int32_t y, const SearchControl& control,
                                 std::uint64_t& nodes) {
  return Run(-1, -1, x, y, board, cols, rows, control, nodes);
}

bool SearchMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 const Grid& board, std::int32_t cols, std::int32_t rows) {
  std::uint64_t nodes = 0;
  return Run(px, py, x, y, board, cols, rows, {}, nodes) == SearchResult::Found;
}

bool SolvableFrom(const Grid& board, std::int32_t cols, std::int32_t rows, std::int32_t x,
                  std::int32_t y) {
  std::uint64_t nodes = 0;
  return Run(-1, -1, x, y, board, cols, rows, {}, nodes) == SearchResult::Found;
}

}  // namespace pebblewalk
