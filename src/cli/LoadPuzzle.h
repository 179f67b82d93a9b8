#pragma once

#include <iosfwd>
#include <optional>

#include "board/BoardState.h"
#include "cli/CliOptions.h"
#include "puzzles/PuzzleFile.h"

namespace pebblewalk {

// Loads the command's file strictly or writes the one-line complaint to `err`; the state is
// empty when the command must end with status 2. `read`, when given, receives what the file held.
std::optional<BoardState> LoadOrReport(const CliOptions& options, std::ostream& err,
                                       PuzzleReadResult* read = nullptr);

}  // namespace pebblewalk
