#pragma once

#include <optional>
#include <string>

#include "board/BoardState.h"
#include "puzzles/PuzzleFile.h"

namespace pebblewalk {

struct StrictLoad {
  std::optional<BoardState> state;  // the loaded board, waiting for the start
  PuzzleReadResult read;            // what the file held
  std::string error;                // one line naming the file and its problem; empty on success
};

// Loads a puzzle file onto an empty board exactly as Open does, but refuses a file that cannot
// be opened (saying why) or is not well formed, where the game would load what it can: an
// author wants to hear about a damaged file.
StrictLoad LoadPuzzleStrictly(const std::string& name);

}  // namespace pebblewalk
