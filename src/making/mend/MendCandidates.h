#pragma once

#include <vector>

#include "making/mend/OneStoneChange.h"

namespace pebblewalk {

// The changes mend tries, each list in the order it tries them: where the board's first two
// ways part first, since a change there is the likeliest to end one of them and leave the other.
struct MendCandidates {
  std::vector<BoardChange> removals;   // each stone in play, one at a time
  std::vector<BoardChange> additions;  // each empty interior intersection, one at a time
  std::vector<BoardChange> moves;      // each stone to each empty interior intersection
  std::vector<BoardChange> pairs;      // two removals, or two additions
};

// The candidates for `known`, whose first two ways part at `parting` (CheckOneWay's).
MendCandidates ListMendCandidates(const KnownWays& known, std::size_t parting);

}  // namespace pebblewalk
