#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules/Moves.h"

namespace pebblewalk {
namespace {

Grid GridWith(const std::vector<Coord>& stones) {
  Grid grid{};
  for (const Coord c : stones) SetCell(grid, c.x, c.y, true);
  return grid;
}

std::vector<Coord> Listed(const Grid& grid, const Walker& walker, Reach reach) {
  CandidateList moves{};
  const int n = CollectMoves(grid, walker, reach, moves);
  return {moves.begin(), moves.begin() + n};
}

// A plus of stones around (5, 5), arms of length 3, and stones on the diagonals.
const std::vector<Coord> kPlus = {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7},
                                  {5, 8}, {2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5},
                                  {8, 5}, {8, 8}, {2, 2}, {2, 8}, {8, 2}};

struct RuleCase {
  const char* name;
  Walker walker;
  Coord to;
  bool legal;
};

TEST(IsLegalMoveTest, GoesOnOrTurnsButNeverBack) {
  const Grid grid = GridWith(kPlus);
  const RuleCase cases[] = {
      {"first move, any direction: up", {{-1, -1}, {5, 5}}, {5, 2}, true},
      {"first move, any direction: left", {{-1, -1}, {5, 5}}, {2, 5}, true},
      {"passing over stones", {{-1, -1}, {5, 5}}, {5, 8}, true},
      {"empty destination", {{-1, -1}, {5, 5}}, {6, 6}, false},
      {"neither row nor column", {{-1, -1}, {5, 5}}, {8, 8}, false},
      {"the current position itself", {{5, 5}, {5, 7}}, {5, 7}, false},
      {"back after a move down, near", {{5, 5}, {5, 7}}, {5, 6}, false},
      {"back after a move down, far", {{5, 5}, {5, 7}}, {5, 2}, false},
      {"on after a move down", {{5, 5}, {5, 7}}, {5, 8}, true},
      {"turn after a move down, either way", {{5, 2}, {5, 5}}, {8, 5}, true},
      {"turn after a move down, the other way", {{5, 2}, {5, 5}}, {2, 5}, true},
      {"back after a move left", {{8, 5}, {5, 5}}, {7, 5}, false},
      {"on after a move left, far", {{8, 5}, {5, 5}}, {2, 5}, true},
      {"turn up after a move left", {{8, 5}, {5, 5}}, {5, 2}, true},
      {"outside the array", {{-1, -1}, {5, 5}}, {5, 40}, false},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(IsLegalMove(grid, c.walker, c.to, Reach::WholeGrid()), c.legal) << c.name;
}

TEST(IsLegalMoveTest, ReachBoundsEveryDirectionButOnTowardTheTopOrLeft) {
  // Size 3: columns and rows 0 .. 2 are in reach; the player stands outside it.
  const Grid grid = GridWith({{0, 2}, {5, 2}, {8, 0}, {8, 1}, {9, 2}});
  const Reach size3{3, 3};
  EXPECT_TRUE(IsLegalMove(grid, {{9, 2}, {8, 2}}, {5, 2}, size3));     // on to the left
  EXPECT_TRUE(IsLegalMove(grid, {{9, 2}, {8, 2}}, {0, 2}, size3));     // in reach anyway
  EXPECT_TRUE(IsLegalMove(grid, {{8, 9}, {8, 2}}, {8, 1}, size3));     // on upwards
  EXPECT_FALSE(IsLegalMove(grid, {{-1, -1}, {8, 2}}, {5, 2}, size3));  // first move
  EXPECT_FALSE(IsLegalMove(grid, {{8, 9}, {8, 2}}, {5, 2}, size3));    // a turn
  EXPECT_FALSE(IsLegalMove(grid, {{7, 2}, {8, 2}}, {9, 2}, size3));    // on to the right
  EXPECT_TRUE(IsLegalMove(grid, {{7, 2}, {8, 2}}, {9, 2}, Reach::WholeGrid()));
  // A board's own border line: column 0 is in reach, column Cols is not.
  EXPECT_TRUE(IsLegalMove(GridWith({{0, 1}}), {{-1, -1}, {2, 1}}, {0, 1}, size3));
  EXPECT_FALSE(IsLegalMove(GridWith({{3, 1}}), {{-1, -1}, {2, 1}}, {3, 1}, size3));
}

TEST(CollectMovesTest, LastMoveLineFirstEachLineInIndexOrder) {
  const Grid grid = GridWith(kPlus);
  const Reach reach{10, 10};
  EXPECT_EQ(Listed(grid, {{-1, -1}, {5, 5}}, reach), (std::vector<Coord>{{2, 5},
                                                                         {3, 5},
                                                                         {4, 5},
                                                                         {6, 5},
                                                                         {7, 5},
                                                                         {8, 5},  // the row
                                                                         {5, 2},
                                                                         {5, 3},
                                                                         {5, 4},
                                                                         {5, 6},
                                                                         {5, 7},
                                                                         {5, 8}}));
  EXPECT_EQ(
      Listed(grid, {{5, 8}, {5, 5}}, reach),  // went up: on up (farthest first), then the row
      (std::vector<Coord>{{5, 2}, {5, 3}, {5, 4}, {2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}}));
  EXPECT_EQ(
      Listed(grid, {{2, 5}, {5, 5}}, reach),  // went right: on right (nearest first)
      (std::vector<Coord>{{6, 5}, {7, 5}, {8, 5}, {5, 2}, {5, 3}, {5, 4}, {5, 6}, {5, 7}, {5, 8}}));
}

// The list is exactly the legal destinations, each once: the game's test
// of one click and the searches' list are the same rule.
TEST(CollectMovesTest, ListsExactlyTheLegalDestinations) {
  std::mt19937 rng(20261216);
  for (int round = 0; round < 3000; ++round) {
    Grid grid{};
    const int stones = static_cast<int>(rng() % 120);
    for (int i = 0; i < stones; ++i)
      SetCell(grid, static_cast<std::int32_t>(rng() % MaxGrid),
              static_cast<std::int32_t>(rng() % MaxGrid), true);
    const auto coordinate = [&] { return static_cast<std::int32_t>(rng() % 36) - 3; };
    Walker walker{{coordinate(), coordinate()}, {coordinate(), coordinate()}};
    switch (rng() % 4) {  // mostly positions the game can reach
      case 0:
        walker.previous = {-1, -1};
        break;
      case 1:
        walker.previous.y = walker.current.y;
        break;
      case 2:
        walker.previous.x = walker.current.x;
        break;
      default:
        break;
    }
    const Reach reach = rng() % 4 == 0 ? Reach::WholeGrid() : Reach{coordinate(), coordinate()};
    const std::vector<Coord> listed = Listed(grid, walker, reach);
    ASSERT_LE(listed.size(), static_cast<std::size_t>(MaxCandidates));
    std::vector<Coord> legal;
    for (std::int32_t x = -2; x < MaxGrid + 2; ++x)
      for (std::int32_t y = -2; y < MaxGrid + 2; ++y)
        if (IsLegalMove(grid, walker, {x, y}, reach)) legal.push_back({x, y});
    std::vector<Coord> sorted = listed;
    std::sort(sorted.begin(), sorted.end(),
              [](Coord a, Coord b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_EQ(sorted, legal) << "round " << round;
  }
}

TEST(ApplyMoveTest, EmptiesThePathBothEndsIncludedAndMovesThePlayer) {
  Grid grid = GridWith({{2, 1}, {2, 3}, {2, 5}, {2, 7}, {4, 3}, {6, 3}});
  // Down the column from (2, 1) to (2, 5): (2, 7) beyond it stays.
  Walker walker = ApplyMove(grid, {{-1, -1}, {2, 1}}, {2, 5});
  EXPECT_EQ(walker, (Walker{{2, 1}, {2, 5}}));
  EXPECT_EQ(grid, GridWith({{2, 7}, {4, 3}, {6, 3}}));
  // Along the row from an empty start: the start cell is emptied too, and so is every stone
  // passed over.
  grid = GridWith({{1, 3}, {4, 3}, {6, 3}, {8, 3}});
  walker = ApplyMove(grid, {{1, 1}, {1, 3}}, {6, 3});
  EXPECT_EQ(walker, (Walker{{1, 3}, {6, 3}}));
  EXPECT_EQ(grid, GridWith({{8, 3}}));
}

}  // namespace
}  // namespace pebblewalk
