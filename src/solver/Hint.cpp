/*
 * Answers a hint request by two routes that begin alike: each returns Stopped when no game is
 * being played, then reduces the board to the stones in play. FindHint turns that state into an
 * ordered plan of candidates and leaves the verdict to DecideHint. FindHintReference walks the
 * candidates itself, one literal search after another, and ends at the first that succeeds or is
 * stopped. AwaitingStart chooses between start and move candidates on both routes.
 */
#include "solver/Hint.h"

#include <optional>
#include <vector>

#include "solver/HintPlan.h"

namespace pebblewalk {

namespace {

// (-1, -1) names no cell, so check the outcome before using the coordinate. DecideHint fills in
// the same pair, which lets == compare results of both routes.
constexpr HintResult NotShown{HintOutcome::Stopped, {-1, -1}};
constexpr HintResult NoStone{HintOutcome::Unsolvable, {-1, -1}};

// The state as the search sees it: the stones in play only (Hint.h).
BoardState InPlay(const BoardState& state) {
  BoardState inPlay = state;
  inPlay.Board = StonesInPlay(state.Board, state.Extent);
  return inPlay;
}

// What one literal search means for the hint: mark `at`, stop, or go on with the next candidate.
std::optional<HintResult> Decided(SearchResult result, Coord at) {
  switch (result) {
    case SearchResult::Found:
      return HintResult{HintOutcome::Mark, at};
    case SearchResult::Stopped:
      return NotShown;
    case SearchResult::None:
      break;
  }
  return std::nullopt;
}

HintResult ReferenceStartHint(const BoardState& state, const SearchControl& control,
                              std::uint64_t& nodes) {
  std::vector<Coord> starts;
  // The order decides the answer: with stones at (0, 3) and (1, 0), (0, 3) is tried first.
  for (std::int32_t x = 0; x < WalkLimit(state.Cols); ++x)
    for (std::int32_t y = 0; y < WalkLimit(state.Rows); ++y)
      if (HasStone(state.Board, x, y)) starts.push_back({x, y});
  for (const Coord start : starts) {
    const SearchResult result = ReferenceSolvableFrom(state.Board, state.Cols, state.Rows, start.x,
                                                      start.y, control, nodes);
    // A stopped search ends the loop too: with this start unsettled, a later success could not be
    // known to be the first.
    if (const auto hint = Decided(result, start)) return *hint;
  }
  // Also the result when the board holds no stone to start from.
  return NoStone;
}

HintResult ReferenceMoveHint(const BoardState& state, const SearchControl& control,
                             std::uint64_t& nodes) {
  CandidateList moves{};
  const int count = CollectMoves(state.PrevX, state.PrevY, state.CurX, state.CurY, moves,
                                 state.Board, state.Cols, state.Rows);
  for (int i = 0; i < count; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    // Each candidate needs a fresh copy, because ClearPath removes stones from it.
    Grid work = state.Board;
    ClearPath(work, state.CurX, state.CurY, to.x, to.y);
    if (IsCleared(work)) return {HintOutcome::Mark, to};
    // The move shifts the positions along: the current cell becomes the previous one and `to` the
    // current one.
    const SearchResult result = ReferenceSearchMoves(state.CurX, state.CurY, to.x, to.y, work,
                                                     state.Cols, state.Rows, control, nodes);
    if (const auto hint = Decided(result, to)) return *hint;
  }
  return NoStone;
}

}  // namespace

HintResult FindHint(const BoardState& given, const SearchControl& control, HintStats* stats) {
  if (!given.Playing) return NotShown;
  const BoardState state = InPlay(given);
  // Planned from the reduced state, since DecideHint must get the position its plan was made from.
  const std::vector<HintCandidate> plan =
      state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
  return DecideHint(state, plan, control, stats);
}

HintResult FindHint(const BoardState& state, const SearchControl& control) {
  return FindHint(state, control, nullptr);
}

HintResult FindHintReference(const BoardState& given, const SearchControl& control,
                             HintStats* stats) {
  if (!given.Playing) return NotShown;
  const BoardState state = InPlay(given);
  std::uint64_t nodes = 0;
  const HintResult result = state.AwaitingStart ? ReferenceStartHint(state, control, nodes)
                                                : ReferenceMoveHint(state, control, nodes);
  // Added, not assigned, so one HintStats can total several hints.
  if (stats != nullptr) stats->nodes += nodes;
  return result;
}

HintResult FindHintReference(const BoardState& state, const SearchControl& control) {
  return FindHintReference(state, control, nullptr);
}

}  // namespace pebblewalk
