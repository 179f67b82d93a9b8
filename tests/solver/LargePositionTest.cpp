// The cuts on positions too large for the literal search. The agreement tests hold the hint to
// the literal search on boards of up to 14 stones, yet the leaves test only works from 24 stones
// on, and the other cuts prune most there too. So here the hint, every cut on, is held to the
// same plan decided by the turning search with every cut off (only the failure memo, which
// follows from the state alone): positions of 24 to 40 stones, at the start and in mid-game,
// clearable and not.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <random>
#include <vector>

#include "RandomPositions.h"
#include "making/Random.h"
#include "making/generate/WalkLaid.h"
#include "solver/hint/Hint.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/QuestionTable.h"
#include "solver/turning/TurningSearch.h"

namespace pebblewalk {
namespace {

using testdata::Describe;

// The sanitizers make the search many times slower: they get every eighth position.
#ifdef NDEBUG
constexpr int Stride = 1;
#else
constexpr int Stride = 8;
#endif

// Stones laid along a random walk over the whole grid that turns or goes on, never back: the
// walk itself clears the board.
BoardState WalkLaid(std::uint64_t seed, std::int32_t size, int stones) {
  Random random(seed);
  std::uint64_t work = 0;
  return BoardWithStones(size, LayWalk(size, stones, {.interiorOnly = false}, random, work));
}

// The hint's answer from its own plan, each question settled by one search with every cut off;
// none where that search needs more than `nodeLimit` nodes in all.
std::optional<HintResult> MemoOnlyHint(const BoardState& given, std::uint64_t nodeLimit) {
  const BoardState state = InPlay(given);
  const std::vector<HintCandidate> plan =
      state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
  const QuestionTable questions(plan);
  std::uint64_t nodes = 0;
  NodeCounter counter({.nodeLimit = nodeLimit}, nodes);
  FailureMemo memo(std::size_t{64} << 20);
  TurningSearch search(memo, counter, Pruning::MemoOnly);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].clearsAtOnce) return HintResult{HintOutcome::Mark, plan[i].at};
    for (const std::size_t q : questions.Of(i)) {
      const Attempt found =
          search.Run(questions.At(q), std::uint64_t{1} << 62, MoveOrder::Ascending);
      if (found == Attempt::Stopped) return std::nullopt;
      if (found == Attempt::Found) return HintResult{HintOutcome::Mark, plan[i].at};
    }
  }
  return HintResult{HintOutcome::Unsolvable, {-1, -1}};
}

struct Tally {
  int clearable = 0;
  int unclearable = 0;
  int undecided = 0;  // too large for the search without cuts
};

void ExpectAgreement(const BoardState& state, Tally& tally) {
  // Without cuts a few positions take seconds; they are left out, and the tally shows how many.
  constexpr std::uint64_t NodeLimit = 300'000;
  const std::optional<HintResult> yardstick = MemoOnlyHint(state, NodeLimit);
  if (!yardstick) {
    ++tally.undecided;
    return;
  }
  const HintResult hint = FindHint(state);
  ASSERT_EQ(hint, *yardstick) << Describe(state);
  (hint.outcome == HintOutcome::Mark ? tally.clearable : tally.unclearable)++;
}

TEST(LargePositionTest, EveryCutAgreesWithTheSearchWithoutCuts) {
  std::mt19937 rng(20261218);
  Tally starts;
  Tally games;
  for (int i = 0; i < 300; ++i) {
    const std::int32_t size = 9 + static_cast<std::int32_t>(rng() % 5);
    const int stones = 24 + static_cast<int>(rng() % 17);
    std::uniform_int_distribution<int> cell(0, size - 1);
    // Walk-laid boards, with a stone added to every third (which may leave a board that nothing
    // clears), and random boards, which nearly never clear.
    BoardState start =
        i % 3 == 2 ? testdata::RandomBoard(rng, size, stones) : WalkLaid(rng(), size, stones);
    if (i % 3 == 1) SetCell(start.Board, cell(rng), cell(rng), true);
    BoardState game = start;
    game.CurX = cell(rng);
    game.CurY = cell(rng);
    SetCell(game.Board, game.CurX, game.CurY, true);
    testdata::PlayRandomMoves(rng, game, 1 + static_cast<int>(rng() % 6));
    if (i % Stride != 0) continue;
    ExpectAgreement(start, starts);
    if (!game.AwaitingStart) ExpectAgreement(game, games);
  }
  std::cout << "start hints: " << starts.clearable << " clearable, " << starts.unclearable
            << " not, " << starts.undecided << " left out; move hints: " << games.clearable
            << " clearable, " << games.unclearable << " not, " << games.undecided << " left out\n";
  // The set must hold both kinds of position, and few may be left out, or it shows little.
  EXPECT_GT(starts.clearable, 0);
  EXPECT_GT(starts.unclearable, 0);
  EXPECT_GT(games.clearable, 0);
  EXPECT_GT(games.unclearable, 0);
  const int asked = starts.clearable + starts.unclearable + starts.undecided + games.clearable +
                    games.unclearable + games.undecided;
  EXPECT_LT(8 * (starts.undecided + games.undecided), asked);
}

}  // namespace
}  // namespace pebblewalk
