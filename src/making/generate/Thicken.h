#pragma once

#include <cstdint>
#include <optional>

#include "making/Random.h"
#include "making/generate/GenerateControl.h"
#include "making/generate/StoneOnTheWay.h"

namespace pebblewalk {

// The most threads the generator gives the thickening: each holds a memo of its own, and past a
// few the places tried beyond the first that keeps one way are mostly wasted.
inline constexpr int MaxThickenThreads = 8;

// Adds stones to a board with one way until it has `stones`, one at a time, each at a place a
// move of the way passes over and where the board keeps one way (CheckStoneOnTheWay). The places
// of each stone are drawn in an order fixed by `random` and tried in that order; the first that
// keeps one way is taken. `threads` try them side by side and change only the time: the same
// seed gives the same board with any number. None when no place keeps one way or `nodeBudget`
// is spent, or when `control` cancelled the work (`report.stopped`); `report` grows by its
// restarts and the nodes of the places tried up to each one taken.
std::optional<OneWayBoard> ThickenUniqueBoard(OneWayBoard board, std::int32_t stones,
                                              Random& random, std::uint64_t nodeBudget,
                                              GenerateReport& report,
                                              const GenerateControl& control, int threads);

}  // namespace pebblewalk
