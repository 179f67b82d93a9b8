#include "cli/Generate.h"

#include <vector>

#include "cli/Random.h"
#include "cli/UniqueBoard.h"
#include "rules/Heading.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

namespace {

// How much more likely a move becomes for each earlier stone it passes over.
constexpr std::uint64_t CrossingPreference = 40;

// Long moves leave many cells where no later stone may lie, so a walk of long moves soon runs
// out of room. A compact walk halves a move's chance with every further cell, which lets far
// more stones fit on a board.
enum class WalkStyle { Open, Compact };

// Lays `count` stones along a random walk that obeys the move rules: each stone is the
// destination of the move before it, and no stone lies where an earlier move has already
// passed, so playing the walk back picks up every stone and nothing earlier. Returns the
// stones, or an empty list when the walk ran into a dead end. `work` grows by the cells looked
// at.
std::vector<Coord> LayWalk(std::int32_t size, std::int32_t count, WalkStyle style, Random& random,
                           std::uint64_t& work) {
  Grid used{};     // stones laid and cells that a move of the walk has passed over
  Grid visited{};  // stones already picked up by the walk
  const auto interior = [size](std::int32_t x, std::int32_t y) {
    return x >= 1 && x < size && y >= 1 && y < size;
  };
  Coord at{1 + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size - 1))),
           1 + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size - 1)))};
  std::vector<Coord> stones{at};
  SetCell(used, at.x, at.y, true);
  Heading last = Heading::None;

  struct Option {
    Coord to;
    Heading way;
    std::uint64_t weight = 1;
  };
  while (static_cast<std::int32_t>(stones.size()) < count) {
    // Every free interior cell that the next move may reach, going on or turning, not back.
    // A move that passes over the place of a stone picked up earlier is preferred: the walk
    // then cannot simply be played backwards, which makes boards with one way to clear them
    // far more likely.
    std::vector<Option> options;
    std::uint64_t totalWeight = 0;
    for (const Heading way : Directions) {
      if (!MayGo(last, way)) continue;
      const Coord step = StepOf(way);
      std::uint64_t crossed = 0;
      std::uint64_t distance = 1;
      for (Coord c{at.x + step.x, at.y + step.y}; interior(c.x, c.y);
           c = {c.x + step.x, c.y + step.y}, ++distance) {
        ++work;
        if (!HasStone(used, c.x, c.y)) {
          const std::uint64_t weight = 1 + CrossingPreference * crossed;
          options.push_back(
              {c, way, style == WalkStyle::Compact ? weight << (MaxGrid - distance) : weight});
          totalWeight += options.back().weight;
        }
        if (HasStone(visited, c.x, c.y)) ++crossed;
      }
    }
    if (options.empty()) return {};
    std::uint64_t pick = random.Below(totalWeight);
    std::size_t chosen = 0;
    while (pick >= options[chosen].weight) pick -= options[chosen++].weight;
    const auto [to, way, weight] = options[chosen];
    SetCell(visited, at.x, at.y, true);
    const Coord step = StepOf(way);
    for (Coord c = at; c != to; c = {c.x + step.x, c.y + step.y}) SetCell(used, c.x, c.y, true);
    SetCell(used, to.x, to.y, true);
    stones.push_back(to);
    at = to;
    last = way;
  }
  return stones;
}

}  // namespace

std::optional<BoardState> GeneratePuzzle(const GenerateRequest& request, GenerateReport* report) {
  Random random(request.seed);
  SearchControl control;
  control.nodeLimit = ConfirmNodeLimit;
  control.memoBytes = std::size_t{32} << 20;
  GenerateReport local;
  GenerateReport& cost = report != nullptr ? *report : local;

  if (request.unique)
    return GrowUniqueBoard(request.size, request.stones, random, MaxUniqueNodes, cost.nodes);
  for (int attempt = 0; attempt < MaxGenerateAttempts && cost.nodes < MaxGenerateNodes; ++attempt) {
    ++cost.attempts;
    // Compact walks take turns with open ones, so that crowded boards can be laid too.
    const WalkStyle style = attempt % 2 == 1 ? WalkStyle::Compact : WalkStyle::Open;
    const std::vector<Coord> stones =
        LayWalk(request.size, request.stones, style, random, cost.nodes);
    if (stones.empty()) continue;

    BoardState state;
    state.SetSize(request.size);
    for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
    state.EnterPlayWaitingForStart();

    HintStats stats;
    const HintResult hint = FindHint(state, control, &stats);
    cost.nodes += stats.nodes;
    if (hint.outcome != HintOutcome::Mark) continue;
    return state;
  }
  return std::nullopt;
}

}  // namespace pebblewalk
