#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

// One stone taken away, or put on an empty intersection.
struct StoneEdit {
  enum class Kind { Remove, Add };
  Kind kind = Kind::Remove;
  Coord at;
  friend bool operator==(const StoneEdit&, const StoneEdit&) = default;
};

// A change to a board: one edit, a move (a removal, then an addition), or more, in order.
using BoardChange = std::vector<StoneEdit>;

// A stone moved: taken away from one place and put on another.
bool IsMove(const BoardChange& change);

// A board in play, waiting for its start, with ways that clear it, all distinct: the ones a
// change is most likely to leave standing, so that a change they survive twice is known to
// leave several ways without a search.
struct KnownWays {
  BoardState board;
  std::vector<PickUpOrder> ways;
};

// The board's ways as GatherWays finds them (the two that CheckOneWay gives first), up to
// `most`; the board is InPlay's, waiting for the start. The decision comes with them: none,
// one, several or stopped.
struct GatheredWays {
  KnownWays known;
  OneWayCheck check;
};
GatheredWays GatherKnownWays(const BoardState& board, std::size_t most,
                             const SearchControl& control = {});

// The board with the change made.
BoardState ApplyChange(const BoardState& board, std::span<const StoneEdit> change);

// A way of the board before the change, as it would go after it: a removed stone is left out;
// an added one is picked up by the first move that passes over its place, or else last. Whether
// that still clears the changed board is HeldPickUps' to say.
PickUpOrder CarryWay(PickUpOrder way, std::span<const StoneEdit> change);

// Whether the board after `change` has exactly one way, decided as CheckOneWay decides it but
// cheaper: when two known ways, carried over, still clear it, it has several and no search runs
// (the check's ways are those two); when one does, the decision starts from that way
// (CheckOneWayAlong); when none does, it is a fresh CheckOneWay. Safe on several threads at once.
OneWayCheck DecideChange(const KnownWays& known, std::span<const StoneEdit> change,
                         const SearchControl& control = {});

// Whether `order` clears `board`: every pick-up holds and no other stone is left.
bool ClearsInOrder(const Grid& board, const PickUpOrder& order);

}  // namespace pebblewalk
