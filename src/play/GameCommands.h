#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardState.h"
#include "board/Picture.h"

namespace pebblewalk {

// The start-up: size 10, the eight start-up stones, a plain redraw, waiting for the start.
void StartUp(BoardState& state, Picture& picture);

// Set: takes the size from the size field's text (ConversionError if it is no integer, with
// nothing changed), caps it at 29, draws the empty grid and enters edit mode. The board is not
// touched. Returns the text the size field must show when the size was capped.
std::optional<std::string> SetSize(BoardState& state, Picture& picture, std::string_view text);

// Clear: draws the empty grid, empties the Extent square, edit mode.
void ClearBoard(BoardState& state, Picture& picture);

// Start: play mode waiting for the start; nothing drawn, no snapshot.
void StartGame(BoardState& state);

// Reset: brings back the board of the last start click over the Extent square, redraws it
// and waits for the start.
void ResetBoard(BoardState& state, Picture& picture);

}  // namespace pebblewalk
