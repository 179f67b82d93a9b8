#include "cli/HintSequence.h"

#include <chrono>

#include "play/HeadlessGame.h"

namespace pebblewalk {

namespace {

// Asks one hint of the walk, and keeps its cost when it is the slowest so far.
HintResult TimedHint(const BoardState& state, const SearchControl& control, HintStats& stats,
                     int move, SlowestHint& slowest) {
  const std::uint64_t nodesBefore = stats.nodes;
  const auto started = std::chrono::steady_clock::now();
  const HintResult hint = FindHint(state, control, &stats);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  if (slowest.move == 0 || took.count() > slowest.seconds)
    slowest = {move, took.count(), stats.nodes - nodesBefore};
  return hint;
}

}  // namespace

HintSequence PlayByHints(const BoardState& state, const SearchControl& control, HintStats* stats) {
  HintSequence sequence;
  HintStats own;
  HintStats& sum = stats != nullptr ? *stats : own;
  HeadlessGame game(state);
  for (int move = 1;; ++move) {
    const HintResult hint = TimedHint(game.State(), control, sum, move, sequence.slowest);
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
