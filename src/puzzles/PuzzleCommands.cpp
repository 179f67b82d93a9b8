/*
 * Connects the Save and Open dialogs to the puzzle file code: a chosen name leads to formatting
 * and writing the board, or to reading a file and applying it.
 */
#include "puzzles/PuzzleCommands.h"

#include "board/Drawing.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/ReplaceFile.h"

namespace pebblewalk {

void SavePuzzle(const BoardState& state, Dialogs& dialogs, FileCalls& calls) {
  const std::optional<std::string> name = dialogs.AskSaveFileName();
  if (!name) return;
  if (!WriteFileReplacing(*name, FormatPuzzle(state), calls))
    dialogs.ShowMessage(*name + "can not create.");
}

std::optional<std::string> OpenPuzzle(BoardState& state, Picture& picture, Dialogs& dialogs) {
  const std::optional<std::string> name = dialogs.AskOpenFileName();
  if (!name) {
    // Cancelling still shows the board afresh and starts a new game on it.
    RedrawBoard(picture, state, RedrawForm::Plain);
    state.EnterPlayWaitingForStart();
    return std::nullopt;
  }
  const std::optional<PuzzleReadResult> read = ReadRegularPuzzleFile(*name);
  if (!read) {
    dialogs.ShowMessage(*name + "can not open.");
    return std::nullopt;
  }
  // A damaged file gets here too: the pairs read before the unreadable value are loaded, and no
  // message is shown.
  return ApplyPuzzle(state, picture, *read);
}

}  // namespace pebblewalk
