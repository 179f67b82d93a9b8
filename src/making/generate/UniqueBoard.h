#pragma once

#include <cstdint>
#include <optional>

#include "board/BoardState.h"
#include "making/Random.h"
#include "making/generate/GenerateControl.h"
#include "making/generate/StoneOnTheWay.h"

namespace pebblewalk {

// A board of `size` with `stones` stones on its interior intersections and exactly one way to
// clear it, grown from its last stone backwards; none when `nodeBudget` nodes of search did not
// find one, or when `control` cancelled the growth (`report.stopped`). `report` grows by the
// growths begun and the nodes spent. The same seed of `random` gives the same board.
std::optional<BoardState> GrowUniqueBoard(std::int32_t size, std::int32_t stones, Random& random,
                                          std::uint64_t nodeBudget, GenerateReport& report,
                                          const GenerateControl& control = {});
// The same board with its one way, from the start.
std::optional<OneWayBoard> GrowUniqueWay(std::int32_t size, std::int32_t stones, Random& random,
                                         std::uint64_t nodeBudget, GenerateReport& report,
                                         const GenerateControl& control = {});

}  // namespace pebblewalk
