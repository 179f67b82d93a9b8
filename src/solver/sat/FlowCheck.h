#pragma once

#include <cstdint>
#include <functional>

#include "solver/common/Stones.h"

namespace pebblewalk {

// "Do the counts along the lines leave a walk possible?", asked of the turning search's question
// (clear `stones` from (x, y), the next move along `next`) without the order of the moves. Small
// enough for a few milliseconds, it settles at once candidates that the depth-first search and
// the whole SAT question of a hint take minutes to refute.
//
// Every clearing game can be written in the turning form (TurningSearch.h): each move lands on a
// stone and the next move turns. So each stone is either landed on, along one of its two lines,
// or passed over; a stone landed on along its row leaves along its column, and the other way
// round, unless it is the last, and exactly one stone is last (there is at least one move). The
// current position leaves along the line of the next move and is landed on never. Then, per
// stone, the clauses say:
//  - a stone landed on arrives along exactly one of its lines, and leaves along the other unless
//    it is last; it leaves along a line only so;
//  - a stone not landed on is passed over by a move along its row or its column, which leaves
//    from a node on one side of it and arrives at a stone on the other side;
// and per line (counted with totalizers): every move along the line leaves one of its nodes and
// arrives at another, so the walk arrives along it exactly as often as it leaves along it.
// Last, the stones landed on are the edges of one trail from the line of the next move in the
// graph of lines and stones (Cuts.h): where a solution's landed stones fall apart, the solver is
// asked again with clauses saying that a group of lines without the start's, once landed in,
// is also entered by a landed stone with one line inside and one outside.
// Every walk in the turning form satisfies all of these, so no solution means no walk. What they
// leave out (the order of the moves, that a move lands only on a stone still there) only makes
// them easier to satisfy. A few rounds of those clauses settle nearly every question; after the
// last round the answer is Open, which decides nothing.
enum class FlowVerdict { Refuted, Open, Stopped };

// `stop` is polled while solving; true ends it within milliseconds with Stopped.
FlowVerdict CheckFlow(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                      const std::function<bool()>& stop);

}  // namespace pebblewalk
