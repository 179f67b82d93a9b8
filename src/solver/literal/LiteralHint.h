#pragma once

#include "board/BoardState.h"
#include "solver/common/SearchControl.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

// The hint's answer through the literal search alone: every starting stone, or every candidate
// move, in the literal order, each searched in full until one clears the board. The oracle that
// the agreement tests and the benchmark hold FindHint to; far too slow for play.
HintResult FindHintLiteral(const BoardState& state, const SearchControl& control = {});
HintResult FindHintLiteral(const BoardState& state, const SearchControl& control, HintStats* stats);

}  // namespace pebblewalk
