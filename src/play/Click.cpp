#include "play/Click.h"

#include <algorithm>

#include "board/Drawing.h"
#include "board/Geometry.h"
#include "rules/Moves.h"

namespace pebblewalk {

namespace {

constexpr const char* kWinMessage = "Congratulate!!";

// The win test walks the Extent square only: stones on border line 0 and on line Cols count,
// stones beyond are out of play.
bool StonesRemain(const BoardState& state) {
  const std::int32_t limit = WalkLimit(state.Extent);
  for (std::int32_t i = 0; i < limit; ++i)
    for (std::int32_t j = 0; j < limit; ++j)
      if (HasStone(state.Board, i, j)) return true;
  return false;
}

}  // namespace

Coord PixelToPosition(const BoardState& state, int pixelX, int pixelY, int width, int height) {
  return {PointToIndex(pixelX, width, state.Cols), PointToIndex(pixelY, height, state.Rows)};
}

ClickAction InterpretClick(const BoardState& state, Coord at) {
  if (!state.Playing) return {ClickKind::PlaceStone, at};
  if (state.AwaitingStart) return {ClickKind::ChooseStart, at};

  // Any cell a click names may be a destination; only the searches keep to the board size.
  const bool legal = IsLegalMove(state.Board, WalkerOf(state), at, Reach::WholeGrid());
  return {legal ? ClickKind::Move : ClickKind::Rejected, at};
}

ClickResult ApplyClick(BoardState& state, Picture& picture, const ClickAction& action,
                       Dialogs& dialogs) {
  const Coord at = action.at;
  switch (action.kind) {
    case ClickKind::Rejected:
      return ClickResult::Ignored;

    case ClickKind::PlaceStone:
      // Drawn in whatever colours the picture holds: white fill, and the pen of the run.
      DrawStoneAt(picture, state, at.x, at.y);
      SetCell(state.Board, at.x, at.y, true);
      return ClickResult::StonePlaced;

    case ClickKind::ChooseStart:
      CopySquare(state.Board, state.SavedBoard, state.Extent);
      state.AwaitingStart = false;
      DrawCurrentMarker(picture, state, at.x, at.y);
      state.PrevX = -1;
      state.PrevY = -1;
      state.CurX = at.x;
      state.CurY = at.y;
      return ClickResult::Started;

    case ClickKind::Move: {
      const Walker after = ApplyMove(state.Board, WalkerOf(state), at);
      const bool remain = StonesRemain(state);
      // The player now stands on the destination's stone; it goes with the next move.
      if (remain) SetCell(state.Board, at.x, at.y, true);
      RedrawBoard(picture, state, RedrawForm::StoneColours);
      if (!remain) {
        dialogs.ShowMessage(kWinMessage);
        state.Playing = false;
        return ClickResult::Won;
      }
      state.PrevX = after.previous.x;
      state.PrevY = after.previous.y;
      state.CurX = after.current.x;
      state.CurY = after.current.y;
      state.AwaitingStart = false;
      DrawCurrentMarker(picture, state, at.x, at.y);
      return ClickResult::Moved;
    }
  }
  return ClickResult::Ignored;
}

}  // namespace pebblewalk
