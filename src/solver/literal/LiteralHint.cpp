/*
 * Tries the candidate stones one after another, each with a literal search of its own, and marks
 * the first that leads to a finish. The candidates are start stones while the start is still open
 * and moves from the current position after that. One node counter runs through all the searches
 * of a hint and reaches the caller's stats at the end.
 */
#include "solver/literal/LiteralHint.h"

#include <optional>
#include <vector>

#include "rules/Moves.h"
#include "solver/literal/LiteralSearch.h"

namespace pebblewalk {

namespace {

constexpr HintResult NotShown{HintOutcome::Stopped, {-1, -1}};
constexpr HintResult NoStone{HintOutcome::Unsolvable, {-1, -1}};

// What one literal search means for the hint: mark `at`, stop, or go on with the next candidate.
std::optional<HintResult> Decided(SearchResult result, Coord at) {
  switch (result) {
    case SearchResult::Found:
      return HintResult{HintOutcome::Mark, at};
    case SearchResult::Stopped:
      // A stopped search leaves its candidate undecided, so the hint ends here: going on could
      // mark a later stone although this one works, or report Unsolvable without proof.
      return NotShown;
    case SearchResult::None:
      break;
  }
  return std::nullopt;
}

HintResult StartHint(const BoardState& state, const SearchControl& control, std::uint64_t& nodes) {
  std::vector<Coord> starts;
  for (std::int32_t x = 0; x < WalkLimit(state.Cols); ++x)
    for (std::int32_t y = 0; y < WalkLimit(state.Rows); ++y)
      if (HasStone(state.Board, x, y)) starts.push_back({x, y});
  for (const Coord start : starts) {
    const SearchResult result =
        LiteralSolvableFrom(state.Board, state.Cols, state.Rows, start.x, start.y, control, nodes);
    if (const auto hint = Decided(result, start)) return *hint;
  }
  // Also the result when no stone lies within the walk limits.
  return NoStone;
}

HintResult MoveHint(const BoardState& state, const SearchControl& control, std::uint64_t& nodes) {
  CandidateList moves{};
  const int count = CollectMoves(state.Board, WalkerOf(state), {state.Cols, state.Rows}, moves);
  for (int i = 0; i < count; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    // A fresh copy for each candidate, because ClearPath changes the grid and the next move must
    // start from the untouched board.
    Grid work = state.Board;
    ClearPath(work, state.CurX, state.CurY, to.x, to.y);
    if (IsCleared(work)) return {HintOutcome::Mark, to};
    const SearchResult result = LiteralSearchMoves(state.CurX, state.CurY, to.x, to.y, work,
                                                   state.Cols, state.Rows, control, nodes);
    if (const auto hint = Decided(result, to)) return *hint;
  }
  return NoStone;
}

}  // namespace

HintResult FindHintLiteral(const BoardState& given, const SearchControl& control,
                           HintStats* stats) {
  if (!given.Playing) return NotShown;
  const BoardState state = InPlay(given);
  std::uint64_t nodes = 0;
  const HintResult result =
      state.AwaitingStart ? StartHint(state, control, nodes) : MoveHint(state, control, nodes);
  // Added, not assigned, so one HintStats can total several hints; a stopped hint's nodes count
  // too.
  if (stats != nullptr) stats->nodes += nodes;
  return result;
}

HintResult FindHintLiteral(const BoardState& state, const SearchControl& control) {
  return FindHintLiteral(state, control, nullptr);
}

}  // namespace pebblewalk
