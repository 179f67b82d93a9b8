#include "solver/Candidates.h"

#include <algorithm>

namespace pebblewalk {

namespace {

struct Appender {
  CandidateList& moves;
  const Grid& board;
  int count = 0;

  // Stones (i, y) for i in [from, to), skipping `skip`.
  void Row(std::int32_t y, std::int32_t from, std::int32_t to, std::int32_t skip) {
    for (std::int32_t i = std::max(from, 0); i < WalkLimit(to); ++i)
      if (i != skip && HasStone(board, i, y)) moves[static_cast<std::size_t>(count++)] = {i, y};
  }
  // Stones (x, j) for j in [from, to), skipping `skip`.
  void Column(std::int32_t x, std::int32_t from, std::int32_t to, std::int32_t skip) {
    for (std::int32_t j = std::max(from, 0); j < WalkLimit(to); ++j)
      if (j != skip && HasStone(board, x, j)) moves[static_cast<std::size_t>(count++)] = {x, j};
  }
};

// One past x, without overflow for the largest coordinate.
std::int32_t After(std::int32_t v) {
  return v >= MaxGrid ? MaxGrid : v + 1;
}

}  // namespace

int CollectMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 CandidateList& moves, const Grid& board, std::int32_t cols, std::int32_t rows) {
  Appender out{moves, board};
  constexpr std::int32_t kNoSkip = -1;
  if (px == -1) {
    out.Row(y, 0, cols, x);
    out.Column(x, 0, rows, y);
  } else if (py == y) {
    // The last move ran along the row (a previous position equal to the current one lands here
    // too, and counts as having come from the right).
    if (px >= x)
      out.Row(y, 0, x, kNoSkip);
    else
      out.Row(y, After(x), cols, kNoSkip);
    out.Column(x, 0, rows, y);
  } else {
    if (py >= y)
      out.Column(x, 0, y, kNoSkip);
    else
      out.Column(x, After(y), rows, kNoSkip);
    out.Row(y, 0, cols, x);
  }
  return out.count;
}

}  // namespace pebblewalk
