#pragma once

#include <cstdint>

#include "solver/common/Stones.h"
#include "solver/turning/EndWall.h"

namespace pebblewalk {

// Cheap necessary conditions for clearing `stones` from (x, y) when the next move runs along
// `next`. False means no sequence of moves can clear the board; true decides nothing.
//
// Precondition: (x, y) lies on the 30 x 30 array, holds no stone, and every stone lies inside
// the index range (so every position the game can still reach holds a stone now).
//
// Think of the board as a bipartite graph: one vertex per column, one per row, and one edge per
// stone joining its column and its row. The stones landed on, in order, share alternately a
// column and a row (the search only ever turns), so they form a trail of this graph that starts
// at the vertex of the next move's line. Stones passed over lie on the line of some move.
//
// Connected: every stone is on the line of some move, and every such line is reached from the
// first one through landed stones, so all stones lie in one component with the first line.
//
// Parity: a move passes over a stone only from a position on one side of it to a stone on the
// other, and every position from now on is a stone of today, except the current position, which
// starts the next move and no other. So a stone that is at an end of its column and at an end
// of its row (counting the current position on the line of the next move) can never be passed
// over: it must be landed on. Call these the
// fixed stones; the others may or may not be landed on. Within one component of the graph of
// the others, landing on some of them changes the number of odd-degree vertices by an even
// amount, so a component holding an odd number of vertices of odd fixed-stone degree keeps an
// odd vertex of the trail. A trail from a given start has no odd vertex, or two of which the
// start is one: at most two such components, and then the start in one of them.
//
// This also covers the rule that only one stone can be forced to come last. A fixed stone away
// from the current lines that is alone in its row (or column) can only be reached along its
// column (row), and then no move is left. But its lonely row (column) is a vertex of degree one
// whose only edge is fixed: a component of its own with one odd vertex, without the start. Two
// such stones make two of those, and the parity test rejects the state: the rule needs no test
// of its own.
//
// End wall: a fixed stone alone on one of its lines (the current position not on either) must
// be the last stone, and the end of the walk it forces must still be possible (EndWall.h).
//
// Leaves: the parity test again, knowing more about which stones are landed on. Call a stone
// alone on one of its lines (the current position not on it as the line of the next move) a
// leaf. It can be landed on only along its other line, and then no move is left: only the last
// stone landed on can be a leaf. Every other leaf is never landed on, so it is passed over along
// its other line by a move from a standing point on one side (a stone landed on, or the current
// position when the first move runs along that line) to a stone landed on at the other. The
// stones of a side that can stand there are the side's stones less the leaves never landed on;
// where that leaves none (and no current position), the walk is impossible, and where it leaves
// one, that stone is landed on. So for each choice of the last stone among the leaves, or none,
// the stones landed on include the fixed ones, the chosen leaf and those stones, and exclude
// the other leaves: the parity test above holds with these edges fixed and the excluded ones
// taken out of the graph of the others (fewer edges there only split its components). When no
// choice passes, no walk clears the board. It costs one parity test per choice; on dense boards
// it settles at once positions that the other tests leave to millions of nodes of search.
enum class Cut { None, Unlinked, OddTrail, EndWall, Leaves };
Cut FindCut(const Stones& stones, std::int32_t x, std::int32_t y, Axis next);
// The leaves test alone, at any number of stones (FindCut applies it to larger positions only):
// false when no choice of the last stone among the leaves leaves a walk possible.
bool LeavesAllowAWalk(const Stones& stones, std::int32_t x, std::int32_t y, Axis next);
// Whether column c (row r) holds a single stone, the current position (x, y) not on it as the
// line of the next move: that stone can be reached only along its other line.
bool AloneInColumn(const Stones& stones, std::int32_t x, Axis next, int c);
bool AloneInRow(const Stones& stones, std::int32_t y, Axis next, int r);

inline bool CanStillClear(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  return FindCut(stones, x, y, next) == Cut::None;
}

}  // namespace pebblewalk
