#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/hint/Hint.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

// Whether a board waiting for its start has no way to clear it, exactly one, or more.
struct OneWayCheck {
  enum class Verdict { None, One, Several, Stopped };
  Verdict verdict = Verdict::Stopped;
  // The ways found, in full: the hint's way first, then a second one where there is one.
  std::vector<PickUpOrder> ways;
  // Where the two ways part: the index in both of the first pick-up that differs.
  std::size_t parting = 0;
  std::uint64_t nodes = 0;
  int questions = 0;  // hints asked
};

// Decides it with the hint's own questions. The hint's way W is found first. Any other way leaves
// W at some pick-up: it starts on another stone, or after the same first k pick-ups it goes
// another way than W from the k-th stone, and then its next pick-up is the nearest stone that
// way (going further picks that stone up first). So there is exactly one way when no other start
// and no other way on from any stone of W leads to a cleared board, and each of those is one move
// hint. They are asked from W's end backwards, where few stones are left and a second way, if
// any, is found soonest.
//
// Ways are counted as the way counter counts them: the stones in play, every start inside the
// board. The answer depends on the control's cancel flag alone, never on timing.
//
// This one asks the start hint itself, and then every other stone as a start, those the hint has
// already refuted too: what it spends (`nodes`) times the restarts of the unique boards'
// generator, so leaving them out would change the board that every seed gives.
OneWayCheck CheckOneWay(const BoardState& state, const SearchControl& control = {});

// The same check for a caller that has asked the start hint of `state` already and got
// `startHint`: the hint is not asked again, nor is any stone before its mark (column by column),
// since the hint marks the first stone from which a way begins. The verdict and the ways are the
// ones above; `nodes` and `questions` leave out what the start hint settled.
OneWayCheck CheckOneWay(const BoardState& state, const HintResult& startHint,
                        const SearchControl& control = {});

// The same decision with a way W already known, which stands for the hint's way: its walk is
// skipped, and the answer holds as above, since the argument needs only some way that clears the
// board. `way` must clear it (see HeldPickUps); it comes first in `ways`.
OneWayCheck CheckOneWayAlong(const BoardState& state, const PickUpOrder& way,
                             const SearchControl& control = {});

// The decision's search carried on past the second way: the hint's way and up to `most` - 1
// others (at least one), each leaving it at another pick-up or starting elsewhere, in the order
// the decision meets them, so that the first two are the ones CheckOneWay gives and `parting`
// is where they part.
OneWayCheck GatherWays(const BoardState& state, std::size_t most,
                       const SearchControl& control = {});

}  // namespace pebblewalk
