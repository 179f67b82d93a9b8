#include "solver/Hint.h"

#include <algorithm>
#include <vector>

#include "board/Drawing.h"
#include "solver/HintPlan.h"

namespace pebblewalk {

namespace {

constexpr HintResult NotShown{HintOutcome::Stopped, {-1, -1}};
constexpr HintResult NoStone{HintOutcome::Unsolvable, {-1, -1}};

HintResult ReferenceStartHint(const BoardState& state, const SearchControl& control,
                              std::uint64_t& nodes) {
  std::vector<Coord> starts;
  for (std::int32_t x = 0; x < std::clamp(state.Cols, 0, MaxGrid); ++x)
    for (std::int32_t y = 0; y < std::clamp(state.Rows, 0, MaxGrid); ++y)
      if (HasStone(state.Board, x, y)) starts.push_back({x, y});
  for (const Coord start : starts) {
    switch (ReferenceSolvableFrom(state.Board, state.Cols, state.Rows, start.x, start.y, control,
                                  nodes)) {
      case SearchResult::Found:
        return {HintOutcome::Mark, start};
      case SearchResult::Stopped:
        return NotShown;
      case SearchResult::None:
        break;
    }
  }
  return NoStone;
}

HintResult ReferenceMoveHint(const BoardState& state, const SearchControl& control,
                             std::uint64_t& nodes) {
  CandidateList moves{};
  const int count = CollectMoves(state.PrevX, state.PrevY, state.CurX, state.CurY, moves,
                                 state.Board, state.Cols, state.Rows);
  for (int i = 0; i < count; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    Grid work = state.Board;
    ClearPath(work, state.CurX, state.CurY, to.x, to.y);
    if (IsCleared(work)) return {HintOutcome::Mark, to};
    switch (ReferenceSearchMoves(state.CurX, state.CurY, to.x, to.y, work, state.Cols, state.Rows,
                                 control, nodes)) {
      case SearchResult::Found:
        return {HintOutcome::Mark, to};
      case SearchResult::Stopped:
        return NotShown;
      case SearchResult::None:
        break;
    }
  }
  return NoStone;
}

}  // namespace

HintResult FindHint(const BoardState& state, const SearchControl& control, HintStats* stats) {
  if (!state.Playing) return NotShown;
  const std::vector<HintCandidate> plan =
      state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
  return DecideHint(plan, control, stats);
}

HintResult FindHint(const BoardState& state, const SearchControl& control) {
  return FindHint(state, control, nullptr);
}

HintResult FindHintReference(const BoardState& state, const SearchControl& control,
                             HintStats* stats) {
  if (!state.Playing) return NotShown;
  std::uint64_t nodes = 0;
  const HintResult result = state.AwaitingStart ? ReferenceStartHint(state, control, nodes)
                                                : ReferenceMoveHint(state, control, nodes);
  if (stats != nullptr) stats->nodes += nodes;
  return result;
}

HintResult FindHintReference(const BoardState& state, const SearchControl& control) {
  return FindHintReference(state, control, nullptr);
}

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

}  // namespace pebblewalk
