#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "cli/JsonObject.h"

namespace pebblewalk {

// The JSON fields that more than one command writes.

// "clearable": null when the search stopped before it knew, else whether the board clears.
JsonObject& AddClearable(JsonObject& json, bool stopped, bool clearable);

// The "ways" object: how many, whether that is exact, the ways found in full and, with two or
// more, the pick-up (counted from 1) at which the first two part.
JsonObject WaysJson(std::uint64_t count, bool exact, const std::vector<std::vector<Coord>>& found,
                    std::size_t parting);

}  // namespace pebblewalk
