#include "cli/HintSequence.h"

#include "cli/HeadlessGame.h"

namespace pebblewalk {

HintSequence FollowHints(const BoardState& state, const SearchControl& control, HintStats* stats) {
  HintSequence sequence;
  HeadlessGame game(state);
  for (;;) {
    const HintResult hint = FindHint(game.State(), control, stats);
    if (hint.outcome != HintOutcome::Mark) {
      sequence.outcome = hint.outcome;
      return sequence;
    }
    sequence.positions.push_back(hint.at);
    const ClickResult result = game.Click(hint.at);
    if (result == ClickResult::Won) {
      sequence.outcome = HintOutcome::Mark;
      return sequence;
    }
    // A marked stone is always a legal click; anything else would loop for ever.
    if (result != ClickResult::Started && result != ClickResult::Moved) {
      sequence.outcome = HintOutcome::Unsolvable;
      return sequence;
    }
  }
}

}  // namespace pebblewalk
