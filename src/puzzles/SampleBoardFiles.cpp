#include "puzzles/SampleBoardFiles.h"

#include "board/BoardState.h"
#include "board/Picture.h"
#include "puzzles/BuiltInBoards.h"
#include "puzzles/PuzzleFile.h"

namespace pebblewalk {

std::string SampleBoardFileName(int slot) {
  return "sample" + std::to_string(slot + 1) + ".txt";
}

std::string SampleBoardFileText(int slot) {
  // Exactly what a player gets by starting the game, picking the board and pressing Save.
  BoardState state;
  ApplyStartupBoard(state);
  Picture picture(state.Cols, state.Rows);  // drawn on by the load, then dropped
  LoadBoardByName(state, picture, BoardNames[static_cast<std::size_t>(slot)]);
  return FormatPuzzle(state);
}

}  // namespace pebblewalk
