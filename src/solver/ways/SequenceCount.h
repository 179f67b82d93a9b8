#pragma once

#include <cstddef>
#include <cstdint>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"

namespace pebblewalk {

struct SequenceCount {
  std::uint64_t count = 0;  // at most the bound; a lower bound when stopped
  bool stopped = false;     // cancelled or out of positions before the count was known
  std::uint64_t nodes = 0;  // positions visited
  std::size_t states = 0;   // positions remembered
};

// Counts the ways to clear the board from the moment the game waits for the start. A way is a
// pick-up order: the order in which the stones leave the board when a game starts on a stone
// (taken from the same columns and rows as the hint's starting stones) and moves under the move
// rules until no stone is left anywhere. A move picks up the stones on its path in the order it
// passes them, the stone the player stands on first. Passing over a stone and stopping on it on
// the way give the same order, so they are one way.
//
// Counting stops as soon as `bound` ways are known, which keeps "is it unique?" (bound 2)
// cheap. Positions already counted are remembered by the stones left, the current position and
// the direction of the last move, within control.memoBytes.
SequenceCount CountClearingSequences(const BoardState& state, std::uint64_t bound,
                                     const SearchControl& control = {});

}  // namespace pebblewalk
