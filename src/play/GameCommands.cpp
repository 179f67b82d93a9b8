#include "play/GameCommands.h"

#include "board/Drawing.h"
#include "play/IntegerText.h"

namespace pebblewalk {

void StartUp(BoardState& state, Picture& picture) {
  ApplyStartupBoard(state);
  RedrawBoard(picture, state, RedrawForm::Plain);
  state.EnterPlayWaitingForStart();
}

std::optional<std::string> SetSize(BoardState& state, Picture& picture, std::string_view text) {
  // Converted before anything changes, so a bad text leaves every field as it was.
  std::int32_t size = ParseInt32(text);
  std::optional<std::string> fieldText;
  if (size > MaxSize) {
    size = MaxSize;
    fieldText = std::to_string(MaxSize);
  }
  // Sizes below 1 are kept: they draw the background alone and every click maps to (0, 0);
  // nothing divides by them and every walk stays inside the arrays.
  state.SetSize(size);
  RedrawBoard(picture, state, RedrawForm::GridOnly);
  state.Playing = false;
  return fieldText;
}

void ClearBoard(BoardState& state, Picture& picture) {
  RedrawBoard(picture, state, RedrawForm::GridOnly);
  FillSquare(state.Board, state.Extent, false);
  state.Playing = false;
}

void StartGame(BoardState& state) {
  state.EnterPlayWaitingForStart();
}

void ResetBoard(BoardState& state, Picture& picture) {
  CopySquare(state.SavedBoard, state.Board, state.Extent);
  RedrawBoard(picture, state, RedrawForm::Plain);
  state.EnterPlayWaitingForStart();
}

}  // namespace pebblewalk
