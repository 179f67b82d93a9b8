#pragma once

#include "board/BoardState.h"
#include "board/Dialogs.h"
#include "board/Picture.h"
#include "solver/hint/DecideHint.h"

namespace pebblewalk::app {

// What the window shows for a hint. Mark: the yellow marker on the stone. Unsolvable:
// "Unsolvable!!". Stopped: nothing at all.
void ShowHint(Picture& picture, const BoardState& state, const HintResult& result,
              Dialogs& dialogs);

}  // namespace pebblewalk::app
