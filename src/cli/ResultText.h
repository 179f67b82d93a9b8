#pragma once

#include <cstddef>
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
// "first two ways part at pick-up K: x y or x y", where `parting` indexes the first pick-up in
// which the first two of `ways` differ.
std::string PartingText(const std::vector<std::vector<Coord>>& ways, std::size_t parting);

}  // namespace pebblewalk
