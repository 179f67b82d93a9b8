/*
 * Reduces a position to its stones in play, plans the candidates for it and hands both to
 * DecideHint; the shorter overloads only fill in defaults.
 */
#include "solver/hint/Hint.h"

#include <vector>

#include "solver/hint/DecideHint.h"
#include "solver/hint/HintPlan.h"

namespace pebblewalk {

BoardState InPlay(const BoardState& state) {
  BoardState inPlay = state;
  inPlay.Board = StonesInPlay(state.Board, state.Extent);
  return inPlay;
}

BoardState WaitingForStart(const BoardState& state) {
  BoardState start = InPlay(state);
  start.EnterPlayWaitingForStart();
  return start;
}

HintResult FindHint(const BoardState& given, const SearchControl& control, HintStats* stats,
                    const SatJoin& sat, std::uint64_t flowAfterNodes) {
  if (!given.Playing) return {HintOutcome::Stopped, {-1, -1}};
  const BoardState state = InPlay(given);
  // Planned from the stripped state, not `given`, because DecideHint needs the very position the
  // plan was made from.
  const std::vector<HintCandidate> plan =
      state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
  return DecideHint(state, plan, control, stats, sat, flowAfterNodes);
}

HintResult FindHint(const BoardState& state, const SearchControl& control, HintStats* stats,
                    const SatJoin& sat) {
  return FindHint(state, control, stats, sat, FlowCheckAfterNodes);
}

HintResult FindHint(const BoardState& state, const SearchControl& control) {
  // The third argument selects the overload that has a default for `sat`; with two, this would
  // call itself forever.
  return FindHint(state, control, nullptr);
}

}  // namespace pebblewalk
