/*
 * Makes a puzzle board from a seed in one of three ways. Large unique boards are grown part of the
 * way and then thickened, smaller unique ones are grown outright, and the rest are laid as random
 * walks until a hint search confirms one. All draws come from a single generator in sequence, so
 * changing their number or order changes the board a seed gives.
 */
#include "making/generate/Generate.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "making/Cores.h"
#include "making/Random.h"
#include "making/generate/Thicken.h"
#include "making/generate/UniqueBoard.h"
#include "making/generate/WalkLaid.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

std::optional<BoardState> GeneratePuzzle(const GenerateRequest& request, GenerateReport* report,
                                         const GenerateControl& making) {
  Random random(request.seed);
  SearchControl control;
  control.nodeLimit = ConfirmNodeLimit;
  control.memoBytes = std::size_t{32} << 20;
  control.cancel = making.cancel;
  GenerateReport local;
  // Nodes already in a passed report count against the walk loop's budget below.
  GenerateReport& cost = report != nullptr ? *report : local;

  if (request.unique && request.stones > GrowthReach) {
    // Past the growth's reach the way is grown to a tenth of the interior and thickened from there.
    const std::int32_t interior = (request.size - 1) * (request.size - 1);
    // At size 29 the interior has 784 points, so the way is first grown to 78 stones.
    const std::int32_t grown = std::max<std::int32_t>(2, interior / 10);
    std::optional<OneWayBoard> board =
        GrowUniqueWay(request.size, grown, random, MaxUniqueNodes, cost, making);
    if (board)
      board = ThickenUniqueBoard(std::move(*board), request.stones, random, MaxUniqueNodes, cost,
                                 making, std::min(UsableCores(), MaxThickenThreads));
    if (!board) return std::nullopt;
    return board->board;
  }
  if (request.unique)
    return GrowUniqueBoard(request.size, request.stones, random, MaxUniqueNodes, cost, making);
  // The budget is tested only between attempts, so the last walk and its search may run past it.
  for (int attempt = 0; attempt < MaxGenerateAttempts && cost.nodes < MaxGenerateNodes; ++attempt) {
    if (making.Cancelled()) {
      cost.stopped = true;
      return std::nullopt;
    }
    ++cost.attempts;
    making.Tell(cost);
    // Compact walks take turns with open ones, so that crowded boards can be laid too.
    const WalkRules rules{.preferCrossing = true, .compact = attempt % 2 == 1};
    const std::vector<Coord> stones =
        LayWalk(request.size, request.stones, rules, random, cost.nodes);
    cost.mostStones = std::max(cost.mostStones, static_cast<std::int32_t>(stones.size()));
    // A walk that ended short is dropped; the generator has moved on, so the next attempt draws
    // differently.
    if (static_cast<std::int32_t>(stones.size()) < request.stones) continue;

    const BoardState state = BoardWithStones(request.size, stones);

    HintStats stats;
    const HintResult hint = FindHint(state, control, &stats);
    cost.nodes += stats.nodes;
    // A search also stops at its own node limit; that alone only rejects this walk, and the loop
    // goes on.
    if (hint.outcome == HintOutcome::Stopped && making.Cancelled()) {
      cost.stopped = true;
      return std::nullopt;
    }
    if (hint.outcome != HintOutcome::Mark) continue;
    return state;
  }
  return std::nullopt;
}

}  // namespace pebblewalk
