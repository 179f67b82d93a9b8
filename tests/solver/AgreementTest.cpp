// The fast hint must give exactly the literal search's answer. Random small boards (the literal
// search stays quick on them), each asked for the start hint and for a move hint in mid-game,
// including the odd states the window can produce.
#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "RandomPositions.h"
#include "solver/hint/Hint.h"
#include "solver/literal/LiteralHint.h"

namespace pebblewalk {
namespace {

using testdata::Describe;
using testdata::PlayRandomMoves;
using testdata::RandomBoard;

struct Case {
  BoardState state;
  std::string label;
};

std::vector<Case> RandomCases() {
  std::mt19937 rng(20261216);
  std::vector<Case> cases;
  for (int i = 0; i < 400; ++i) {
    const std::int32_t size = 2 + static_cast<std::int32_t>(rng() % 6);
    const int stones = 2 + static_cast<int>(rng() % static_cast<unsigned>(size * size / 2 + 2));
    BoardState start = RandomBoard(rng, size, std::min(stones, 14));
    cases.push_back({start, "start"});

    BoardState game = start;
    std::uniform_int_distribution<int> cell(0, size - 1);
    game.CurX = cell(rng);
    game.CurY = cell(rng);
    if (rng() % 4 != 0) SetCell(game.Board, game.CurX, game.CurY, true);  // else: empty start
    PlayRandomMoves(rng, game, static_cast<int>(rng() % 4));
    if (rng() % 10 == 0) {  // a click on the current position taken as a move of length zero
      game.PrevX = game.CurX;
      game.PrevY = game.CurY;
    }
    cases.push_back({game, "move"});
  }
  return cases;
}

TEST(AgreementTest, HintEqualsLiteralHintOnRandomBoards) {
  int marks = 0;
  int unsolvable = 0;
  for (const Case& c : RandomCases()) {
    const HintResult literal = FindHintLiteral(c.state);
    const HintResult fast = FindHint(c.state);
    ASSERT_EQ(fast.outcome, literal.outcome) << c.label << ": " << Describe(c.state);
    ASSERT_EQ(fast.at, literal.at) << c.label << ": " << Describe(c.state);
    (literal.outcome == HintOutcome::Mark ? marks : unsolvable) += 1;
  }
  // Both answers must be well represented, or the comparison proves little.
  EXPECT_GT(marks, 200);
  EXPECT_GT(unsolvable, 100);
  std::cout << marks << " marks, " << unsolvable << " unsolvable\n";
}

// Sizes the size commands never produce and positions the mouse never yields: the answers
// still agree and nothing reads or writes outside the arrays.
TEST(AgreementTest, OddSizesAndPositionsAgree) {
  std::mt19937 rng(7);
  for (const std::int32_t size : {-5, -1, 0, 1, 2, 30, 31}) {
    for (int i = 0; i < 30; ++i) {
      BoardState state;
      state.SetSize(size);
      for (int k = 0; k < 5; ++k)
        SetCell(state.Board, static_cast<int>(rng() % 6), static_cast<int>(rng() % 6), true);
      state.EnterPlayWaitingForStart();
      const int pick = static_cast<int>(rng() % 4);
      if (pick > 0) {
        state.AwaitingStart = false;
        const std::int32_t odd[] = {-7, -1, 0, 2, 5, 29, 30, 44};
        state.CurX = odd[rng() % 8];
        state.CurY = odd[rng() % 8];
        state.PrevX = pick == 1 ? -1 : (pick == 2 ? state.CurX : odd[rng() % 8]);
        state.PrevY = pick == 2 ? state.CurY : odd[rng() % 8];
      }
      const HintResult literal = FindHintLiteral(state);
      const HintResult fast = FindHint(state);
      ASSERT_EQ(fast, literal) << Describe(state);
    }
  }
}

}  // namespace
}  // namespace pebblewalk
