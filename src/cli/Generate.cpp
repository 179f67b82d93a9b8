#include "cli/Generate.h"

#include <array>
#include <vector>

#include "cli/Random.h"
#include "cli/SequenceCount.h"
#include "solver/Hint.h"

namespace pebblewalk {

namespace {

struct Step {
  std::int32_t dx = 0;
  std::int32_t dy = 0;
};
constexpr std::array<Step, 4> Steps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Lays `count` stones along a random walk that obeys the move rules: each stone is the
// destination of the move before it, and no stone lies where an earlier move has already
// passed, so playing the walk back picks up every stone and nothing earlier. Returns the
// stones, or an empty list when the walk ran into a dead end.
std::vector<Coord> LayWalk(std::int32_t size, std::int32_t count, Random& random) {
  Grid used{};  // stones laid and cells that a move of the walk has passed over
  const auto interior = [size](std::int32_t x, std::int32_t y) {
    return x >= 1 && x < size && y >= 1 && y < size;
  };
  Coord at{1 + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size - 1))),
           1 + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size - 1)))};
  std::vector<Coord> stones{at};
  SetCell(used, at.x, at.y, true);
  std::optional<Step> last;

  while (static_cast<std::int32_t>(stones.size()) < count) {
    // Every free interior cell that the next move may reach, going on or turning, not back.
    std::vector<std::pair<Coord, Step>> options;
    for (const Step step : Steps) {
      if (last && step.dx == -last->dx && step.dy == -last->dy) continue;
      for (Coord c{at.x + step.dx, at.y + step.dy}; interior(c.x, c.y);
           c = {c.x + step.dx, c.y + step.dy})
        if (!HasStone(used, c.x, c.y)) options.push_back({c, step});
    }
    if (options.empty()) return {};
    const auto [to, step] = options[static_cast<std::size_t>(random.Below(options.size()))];
    for (Coord c = at; c != to; c = {c.x + step.dx, c.y + step.dy}) SetCell(used, c.x, c.y, true);
    SetCell(used, to.x, to.y, true);
    stones.push_back(to);
    at = to;
    last = step;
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

  for (int attempt = 0; attempt < MaxGenerateAttempts && cost.nodes < MaxGenerateNodes; ++attempt) {
    ++cost.attempts;
    const std::vector<Coord> stones = LayWalk(request.size, request.stones, random);
    if (stones.empty()) continue;

    BoardState state;
    state.SetSize(request.size);
    for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
    state.EnterPlayWaitingForStart();

    HintStats stats;
    const HintResult hint = FindHint(state, control, &stats);
    cost.nodes += stats.nodes;
    if (hint.outcome != HintOutcome::Mark) continue;
    if (request.unique) {
      const SequenceCount ways = CountClearingSequences(state, 2, control);
      cost.nodes += ways.nodes;
      if (ways.stopped || ways.count != 1) continue;
    }
    return state;
  }
  return std::nullopt;
}

}  // namespace pebblewalk
