#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"

namespace pebblewalk {

// The texts the commands print besides positions.
inline constexpr std::string_view UnsolvableText = "Unsolvable!!";
inline constexpr std::string_view StoppedText = "Stopped: time limit reached";

// A position as the commands print it: "x y".
std::string Position(Coord c);
// Positions joined by ", ", or "none".
std::string PositionList(const std::vector<Coord>& cells);

}  // namespace pebblewalk
