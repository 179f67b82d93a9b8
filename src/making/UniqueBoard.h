#pragma once

#include <cstdint>
#include <optional>

#include "board/BoardState.h"
#include "making/Random.h"
#include "making/StoneOnTheWay.h"

namespace pebblewalk {

// A board of `size` with `stones` stones on its interior intersections and exactly one way to
// clear it, grown from its last stone backwards; none when `nodeBudget` nodes of search did not
// find one. `nodes` grows by the nodes spent. The same seed of `random` gives the same board.
std::optional<BoardState> GrowUniqueBoard(std::int32_t size, std::int32_t stones, Random& random,
                                          std::uint64_t nodeBudget, std::uint64_t& nodes);
// The same board with its one way, from the start.
std::optional<OneWayBoard> GrowUniqueWay(std::int32_t size, std::int32_t stones, Random& random,
                                         std::uint64_t nodeBudget, std::uint64_t& nodes);

}  // namespace pebblewalk
