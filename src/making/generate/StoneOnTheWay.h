#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

// A board waiting for its start with exactly one way to clear it, and that way.
struct OneWayBoard {
  BoardState board;
  PickUpOrder way;
};

// Whether the board with one stone more still has one way.
struct StoneOnTheWayCheck {
  enum class Verdict {
    One,        // exactly one way: `way`
    Several,    // two or more
    Undecided,  // the place is neither on the way nor beside an end, or a question stopped
  };
  Verdict verdict = Verdict::Undecided;
  PickUpOrder way;        // the one way, when there is one
  std::size_t index = 0;  // where the new stone is picked up in it
  // Where a second way found leaves it, as in OneWayCheck: the index of its first pick-up that
  // differs (0 for another start).
  std::size_t parting = 0;
  std::uint64_t nodes = 0;
  int questions = 0;  // hints asked
};

// Decides it for a stone added at a free place that a move of the way passes over, or on a line
// of one of the way's ends with nothing between, not back along the way's move there. The known
// way with the new stone picked up there (by the first move over it; later moves over the place
// find it gone) is a way of the new board. Any other way leaves it somewhere, as in CheckOneWay:
// it starts elsewhere, or after the same first pick-ups goes another way on from one of its
// stones. Past the new stone, and past the old first stone when the new one comes before it,
// those questions are the old board's own (the same stones left, the same move in), and on the
// old board every other way failed: only the other ways on from the stones up to there are asked,
// then the other starts. When both ends of the new way are dead ends (stones toward one side at
// most), every way starts on one and ends on the other, and the far end is the one other start. The
// questions are asked from the new stone backwards, where a second way is likeliest, each within
// control.nodeLimit nodes; the place is Undecided when one of them stops.
StoneOnTheWayCheck CheckStoneOnTheWay(const OneWayBoard& known, Coord added,
                                      const SearchControl& control);

// Where a stone added at the free place `added` is picked up in the way made from `way`, as
// CheckStoneOnTheWay takes it: after the first move over the place, else first or last when it
// lies on a line of that end; none otherwise.
std::optional<std::size_t> WayWithStone(const PickUpOrder& way, Coord added);

}  // namespace pebblewalk
