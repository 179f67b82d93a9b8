/*
 * Turns a failed strict load into one line on `err` and an empty result; `*read` is then left as
 * it was.
 */
#include "cli/LoadPuzzle.h"

#include <ostream>
#include <utility>

#include "puzzles/StrictLoad.h"

namespace pebblewalk {

std::optional<BoardState> LoadOrReport(const CliOptions& options, std::ostream& err,
                                       PuzzleReadResult* read) {
  StrictLoad load = LoadPuzzleStrictly(options.file);
  if (!load.state) {
    err << load.error << '\n';
    return std::nullopt;
  }
  if (read != nullptr) *read = std::move(load.read);
  return load.state;
}

}  // namespace pebblewalk
