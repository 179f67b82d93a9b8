#pragma once

#include <cstdint>
#include <optional>

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"

namespace pebblewalk {

// How hard a board is to find one's way through, on one side of the game: the start, or the steps
// after it. A dead end is a choice that leads to no cleared board; the look-ahead is how far a
// player has to see to know it.
struct MeasureSide {
  std::uint64_t deadEnds = 0;
  int lookAhead = 0;
};

struct BoardMeasures {
  int goodStarts = 0;  // starting stones from which the board can be cleared
  int moves = 0;       // moves of the way
  int forced = 0;      // moves of the way with no other way on
  int choices = 0;     // moves of the way with another way on
  MeasureSide start;
  MeasureSide steps;
  bool exact = true;  // false: some count is a bound, not the exact figure
};

// The measures of a board waiting for its start, or nullopt when the control stopped them.
std::optional<BoardMeasures> MeasureBoard(const BoardState& state,
                                          const SearchControl& control = {});

}  // namespace pebblewalk
