#include "puzzles/StrictLoad.h"

#include "board/Picture.h"

namespace pebblewalk {

StrictLoad LoadPuzzleStrictly(const std::string& name) {
  StrictLoad load;
  std::optional<PuzzleReadResult> read = ReadPuzzleFile(name);
  if (!read) {
    load.error = name + ": can not open.";
    return load;
  }
  load.read = std::move(*read);
  if (!load.read.WellFormed()) {
    load.error = name + ": " + load.read.problemText;
    return load;
  }
  // The board the game draws on is not needed here, only the state the load leaves behind.
  BoardState state;
  Picture picture(500, 500);
  ApplyPuzzle(state, picture, load.read);
  load.state = state;
  return load;
}

}  // namespace pebblewalk
