/*
 * Turns the outcome of a hint search into a drawing or a message; the position in the result is
 * read for Mark alone.
 */
#include "app/ShowHint.h"

#include "board/Drawing.h"

namespace pebblewalk::app {

void ShowHint(Picture& picture, const BoardState& state, const HintResult& result,
              Dialogs& dialogs) {
  switch (result.outcome) {
    case HintOutcome::Mark:
      DrawHintMarker(picture, state, result.at.x, result.at.y);
      break;
    case HintOutcome::Unsolvable:
      dialogs.ShowMessage("Unsolvable!!");
      break;
    case HintOutcome::Stopped:
      break;
  }
}

}  // namespace pebblewalk::app
