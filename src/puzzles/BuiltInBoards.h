#pragma once

#include <array>
#include <span>
#include <string_view>

#include "board/BoardState.h"
#include "board/Picture.h"

namespace pebblewalk {

// The board selector's name table: "Sample1" .. "Sample20", the two hidden keys, and empty
// slots after them. Only slots 0 .. BuiltInBoardCount-1 have a layout.
inline constexpr int BoardNameSlots = 40;
inline constexpr int BuiltInBoardCount = 22;
extern const std::array<std::string_view, BoardNameSlots> BoardNames;

// The stones of the layout in `slot`, column by column; an empty span for a slot without one.
std::span<const Coord> BuiltInBoard(int slot);

// The first slot whose name equals `text` exactly (case and blanks count), or -1.
int FindBoardSlot(std::string_view text);

// The selector's change handler: when `text` names a slot, the square 0 .. Extent-1 is cleared,
// the slot's layout (if any) is written, the board is redrawn and play waits for the start.
// The size is left alone. Returns false, changing nothing, when no slot matches.
bool LoadBoardByName(BoardState& state, Picture& picture, std::string_view text);

}  // namespace pebblewalk
