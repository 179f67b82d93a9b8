// The walk tree counter moves by bitmask lines and remembers positions; here it is held to the
// rule book (rules/Moves.h) counting every walk one by one, with nothing remembered.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "making/measures/WalkTreeCounter.h"
#include "rules/Moves.h"

namespace pebblewalk {
namespace {

constexpr std::int32_t Size = 7;

// The tree of every walk from the player, as the rule book moves.
WalkTree RuleBookTree(const Grid& stones, const Walker& player) {
  CandidateList moves{};
  const int count = CollectMoves(stones, player, {Size, Size}, moves);
  WalkTree tree;
  for (int i = 0; i < count; ++i) {
    Grid after = stones;
    const Walker next = ApplyMove(after, player, moves[static_cast<std::size_t>(i)]);
    const WalkTree below = RuleBookTree(after, next);
    tree.positions += below.positions;
    tree.longest = std::max(tree.longest, below.longest + 1);
  }
  return tree;
}

struct RandomPosition {
  Grid stones{};
  Walker player;
};

// A few random stones on a board of Size, a start on one of them and up to three random moves.
RandomPosition MakePosition(std::mt19937& random) {
  RandomPosition position;
  std::uniform_int_distribution<int> cell(0, Size - 1);
  std::uniform_int_distribution<int> count(3, 13);
  const int stones = count(random);
  Coord first{};
  for (int i = 0; i < stones; ++i) {
    first = {cell(random), cell(random)};
    SetCell(position.stones, first.x, first.y, true);
  }
  position.player = {{-1, -1}, first};
  for (int move = std::uniform_int_distribution<int>(0, 3)(random); move > 0; --move) {
    CandidateList moves{};
    const int legal = CollectMoves(position.stones, position.player, {Size, Size}, moves);
    if (legal == 0) break;
    const Coord to =
        moves[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, legal - 1)(random))];
    position.player = ApplyMove(position.stones, position.player, to);
  }
  return position;
}

// Stones far from the position's, on a board that has more than 128 stones in all, so that the
// counter tells positions apart by its hashed key.
Grid WithManyOthers(const Grid& stones) {
  Grid board = stones;
  for (std::int32_t x = Size + 1; x < MaxGrid; ++x)
    for (std::int32_t y = Size + 1; y < MaxGrid; ++y) SetCell(board, x, y, true);
  return board;
}

TEST(WalkTreeCounter, CountsEveryWalkOfTheRuleBook) {
  std::mt19937 random(20270104);
#ifdef NDEBUG
  constexpr int Positions = 1500;
#else
  constexpr int Positions = 300;
#endif
  for (int i = 0; i < Positions; ++i) {
    const RandomPosition position = MakePosition(random);
    const WalkTree expected = RuleBookTree(position.stones, position.player);
    for (const Grid& board : {position.stones, WithManyOthers(position.stones)}) {
      WalkTreeCounter counter(board, {});
      const Coord at = position.player.current;
      const WalkTree tree = counter.Count(
          counter.PositionOf(position.stones, at, LastHeading(position.player)), UnlimitedBudget);
      ASSERT_FALSE(counter.Stopped());
      ASSERT_EQ(tree.positions, expected.positions) << "position " << i;
      ASSERT_EQ(tree.longest, expected.longest) << "position " << i;
    }
  }
}

TEST(WalkTreeCounter, ABudgetGivesLowerBoundsAndRemembersNothingPartial) {
  Grid stones{};
  for (std::int32_t x = 1; x <= 4; ++x)
    for (std::int32_t y = 1; y <= 3; ++y) SetCell(stones, x, y, true);
  const Walker start{{-1, -1}, {1, 1}};
  const WalkTree expected = RuleBookTree(stones, start);
  WalkTreeCounter counter(stones, {});
  const TreePosition position = counter.PositionOf(stones, start.current, Heading::None);
  for (const std::uint64_t budget : {0, 1, 10, 40}) {
    const WalkTree tree = counter.Count(position, budget);
    EXPECT_TRUE(counter.Stopped()) << budget;
    EXPECT_LT(tree.positions, expected.positions) << budget;
    EXPECT_LE(tree.longest, expected.longest) << budget;
    EXPECT_GE(tree.positions, 1U) << budget;
  }
  // What the stopped counts left in the memo are whole trees only.
  const WalkTree tree = counter.Count(position, UnlimitedBudget);
  EXPECT_FALSE(counter.Stopped());
  EXPECT_EQ(tree.positions, expected.positions);
  EXPECT_EQ(tree.longest, expected.longest);
}

}  // namespace
}  // namespace pebblewalk
