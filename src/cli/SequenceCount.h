#pragma once

#include <cstddef>
#include <cstdint>

#include "board/BoardState.h"
#include "solver/SearchControl.h"

namespace pebblewalk {

struct SequenceCount {
  std::uint64_t count = 0;  // at most the bound; a lower bound when stopped
  bool stopped = false;     // cancelled or out of positions before the count was known
  std::uint64_t nodes = 0;  // positions visited
  std::size_t states = 0;   // positions remembered
};

// Counts the ways to clear the board from the moment the game waits for the start. A way is a
// starting stone, taken from the same columns and rows as the hint's starting stones, followed by
// the destinations of one or more moves under the move rules, the last of which leaves no stone
// anywhere on the board. Two ways differ when these lists of positions differ, so a move that
// passes over a stone and a pair of moves that stop on it count as two ways.
//
// Counting stops as soon as `bound` ways are known, which keeps "is it unique?" (bound 2)
// cheap. Positions already counted are remembered by the stones left, the current position and
// the direction of the last move, within control.memoBytes.
SequenceCount CountClearingSequences(const BoardState& state, std::uint64_t bound,
                                     const SearchControl& control = {});

}  // namespace pebblewalk
