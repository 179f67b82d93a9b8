#include "puzzles/StrictLoad.h"

#include <system_error>

#include "board/Picture.h"

namespace pebblewalk {

StrictLoad LoadPuzzleStrictly(const std::string& name) {
  StrictLoad load;
  int openError = 0;
  std::optional<PuzzleReadResult> read = ReadPuzzleFile(name, &openError);
  if (!read) {
    // Unlike the window's message box, a shell user can act on the reason: a typo, a folder,
    // a missing permission.
    load.error = openError == 0
                     ? name + ": can not open."
                     : name + ": can not open: " + std::generic_category().message(openError);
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
