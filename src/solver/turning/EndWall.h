#pragma once

#include <cstdint>

#include "solver/common/Stones.h"

namespace pebblewalk {

// A stone that must come last: it can never be passed over, and one of its lines holds no other
// stone (nor the current position on the line of the next move), so it can only be landed on
// along its other line, `approach`, and no move can leave it.
struct LastStone {
  std::int32_t x = 0;
  std::int32_t y = 0;
  Axis approach = Axis::Column;
};

// Whether the end of the walk that the last stone forces is still possible from (x, y), the next
// move along `next`, looking `walls` stones back from the last one (1 or 2). False means no
// sequence of moves clears `stones`; true decides nothing.
// Preconditions as for the other cuts, and the line of the next move through (x, y) is neither
// of the last stone's lines.
//
// Call the last stone f and its approach line v. The move onto f starts at a stone g of v landed
// on along its crossing line w (every move turns, and the current position is not on v): g is
// the stone landed on second to last, by a move h -> g along w. A stone is landed on at most
// once and a move over it picks it up, so until h -> g nothing has crossed, left or landed on g:
//
//  - g is a wall on w. Every other stone s of w is picked up while g stands, or by the move
//    h -> g itself, which sweeps the stones between h and g. While g stands, a move along w
//    runs on one side of g only. So s goes by one of: a move along w between two standing
//    points on its own side of g (a stone, or the current position when it starts a move along
//    w), a move along its crossing line over it, a landing on it and a move away along the other
//    line (the move away along w ends on its own side, not on g: that would be h -> g), or
//    h -> g, with s = h or s between h and g. The stones that have none of the first three ways
//    must all lie on one side of g, and some stone h that can be landed on along its crossing
//    line (or the current position, starting along w) lies at or beyond the farthest of them.
//  - g is a wall on v too. A stone of v with nothing else on its crossing line can only be
//    picked up by a move along v (landing on it along v ends the walk before f), and a move
//    along v starts at a stone of v landed on along its crossing line and ends on one, or on f.
//    Such a stone beyond g needs two of them beyond g, one on each side of it.
//
//  - h is a stone of w landed on along its crossing line u (the move onto it turns), or the
//    current position. There must be one, among the stones that the first wall leaves for h.
//
// The test tries every stone of v that can be landed on along its crossing line as g; the
// position is hopeless when none of them passes both walls (or there is none at all). It costs
// a walk over v and over the crossing line of each such stone.
//
// The wall repeats one stone further back. Unless h is the current position, h is landed on third
// to last, by a move k -> h along u, and until then nothing has crossed, left or landed on h
// either. The two moves after it, h -> g along w and g -> f along v, meet u at h only (v and u
// are parallel), so every other stone of u goes while h stands or by k -> h: h is a wall on u,
// with the very argument that made g a wall on w, and k must lie where that wall leaves room for
// it. Each wall is a necessary condition on one stone of the walk's end, so with `walls` = 2 the
// test tries every h that the first wall allows and asks for its wall; the walk that ends
// k -> h -> g -> f with k the current position is left alone. It stops there: a wall on the
// line of k would cross v, and the last move g -> f may sweep the stone where they meet.
bool EndOfWalkPossible(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                       LastStone last, int walls);

}  // namespace pebblewalk
