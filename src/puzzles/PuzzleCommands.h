#pragma once

#include <optional>
#include <string>

#include "board/BoardState.h"
#include "board/Dialogs.h"
#include "board/Picture.h"
#include "puzzles/FileCalls.h"

namespace pebblewalk {

// The Save button: asks for a name and writes the board there, replacing any file without a
// question. A name that cannot be written, or whose bytes cannot be flushed to the disk, is
// reported as the name followed by "can not create.". Changes no state.
void SavePuzzle(const BoardState& state, Dialogs& dialogs, FileCalls& calls = SystemFileCalls());

// The Open button. A cancelled dialog redraws the board as it is and waits for the start; a
// file that cannot be opened, or is no regular file (a FIFO, which would keep the window
// waiting for a writer, a device, a folder), is reported as the name followed by
// "can not open." and changes nothing; otherwise the file is loaded. Returns the new text of
// the size field when it must change, nullopt when it stays.
std::optional<std::string> OpenPuzzle(BoardState& state, Picture& picture, Dialogs& dialogs);

}  // namespace pebblewalk
