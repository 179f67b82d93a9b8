#pragma once

#include <cstdint>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"

namespace pebblewalk {

// The literal search: every candidate in list order, a full copy of the grid per candidate, and
// no memory of positions already explored. It is the oracle the hint is tested against and the
// benchmark's yardstick; the window's own search operations (TForm1) call it too. Levels live on
// the heap, so the deepest chain (about 840 nested moves on the largest board) needs no thread
// stack.

// Whether some sequence of one or more moves from (x, y), having come from (px, py), empties the
// whole grid. The grid is not changed.
bool SearchMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 const Grid& board, std::int32_t cols, std::int32_t rows);

// The same, starting at (x, y) with no previous position.
bool SolvableFrom(const Grid& board, std::int32_t cols, std::int32_t rows, std::int32_t x,
                  std::int32_t y);

// Both of the above with a way to stop and to count nodes.
SearchResult LiteralSearchMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                                const Grid& board, std::int32_t cols, std::int32_t rows,
                                const SearchControl& control, std::uint64_t& nodes);
SearchResult LiteralSolvableFrom(const Grid& board, std::int32_t cols, std::int32_t rows,
                                 std::int32_t x, std::int32_t y, const SearchControl& control,
                                 std::uint64_t& nodes);

}  // namespace pebblewalk
