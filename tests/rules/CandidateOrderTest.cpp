/*
 * Pins down the order in which CollectMoves lists the stones a player can go to. Table cases give
 * two positions, a size and some stones, and the result is compared element by element, so the
 * right set in the wrong order fails. The other tests bound the list length on a full grid and
 * check which cells ClearPath empties and IsCleared reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/Moves.h"
#include "solver/GridWith.h"

namespace pebblewalk {
namespace {

using testdata::GridWith;

// px and py are the previous position, x and y the current one; size serves as both the column and
// the row limit.
struct CollectCase {
  const char* name;
  std::int32_t px, py, x, y;
  std::int32_t size;
  std::vector<Coord> stones;
  std::vector<Coord> expected;
};

// Stones on row 5 and column 5 around (5, 5).
const std::vector<Coord> kCross = {{1, 5}, {7, 5}, {9, 5}, {5, 2}, {5, 8}};

const CollectCase kCollectCases[] = {
    {"came from the left: straight on to the right, then the column",
     3,
     5,
     5,
     5,
     10,
     kCross,
     {{7, 5}, {9, 5}, {5, 2}, {5, 8}}},
    {"came from the right: straight on to the left, then the column",
     7,
     5,
     5,
     5,
     10,
     kCross,
     {{1, 5}, {5, 2}, {5, 8}}},
    {"no previous position: the whole row before the whole column",
     -1,
     5,
     5,
     5,
     10,
     kCross,
     {{1, 5}, {7, 5}, {9, 5}, {5, 2}, {5, 8}}},
    {"only px is compared with -1",
     -1,
     123,
     5,
     5,
     10,
     kCross,
     {{1, 5}, {7, 5}, {9, 5}, {5, 2}, {5, 8}}},
    {"previous equal to current: the row case, stones to the left",
     5,
     5,
     5,
     5,
     10,
     kCross,
     {{1, 5}, {5, 2}, {5, 8}}},
    {"came from above: straight on down, then the row",
     5,
     1,
     5,
     5,
     10,
     kCross,
     {{5, 8}, {1, 5}, {7, 5}, {9, 5}}},
    {"came from below: straight on up, nearest last",
     5,
     9,
     5,
     5,
     10,
     {{5, 1}, {5, 3}, {1, 5}},
     {{5, 1}, {5, 3}, {1, 5}}},
    {"border line 0 is in range, line Cols is not",
     -1,
     -1,
     3,
     3,
     6,
     {{0, 3}, {6, 3}, {3, 0}, {3, 6}},
     {{0, 3}, {3, 0}}},
    {"a stone behind another is a candidate of its own",
     -1,
     -1,
     1,
     1,
     10,
     {{2, 1}, {4, 1}},
     {{2, 1}, {4, 1}}},
    {"size 0: no candidates", -1, -1, 1, 1, 0, {{0, 1}, {1, 0}}, {}},
    {"negative size: no candidates", -1, -1, 1, 1, -4, {{0, 1}, {1, 0}}, {}},
    {"straight on to the left ignores the size",
     9,
     2,
     8,
     2,
     3,
     {{0, 2}, {5, 2}, {8, 0}},
     {{0, 2}, {5, 2}, {8, 0}}},
    {"positions outside the array read nothing", -1, -1, 45, -3, 10, {{1, 1}}, {}},
};

TEST(CollectMovesTest, ListsCandidatesInSearchOrder) {
  for (const CollectCase& c : kCollectCases) {
    CandidateList moves{};
    const int n =
        CollectMoves(GridWith(c.stones), {{c.px, c.py}, {c.x, c.y}}, {c.size, c.size}, moves);
    // The return value says how many entries count; the rest of the fixed array is not part of the
    // answer.
    const std::vector<Coord> got(moves.begin(), moves.begin() + n);
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(CollectMovesTest, FullestBoardStaysWithinCapacity) {
  Grid full{};
  full.fill(1);
  CandidateList moves{};
  // Corners, an inner cell and places off the grid. From (29, 29) with limit 29, row and column
  // give 29 stones each, 58 in all. The second call has previous equal to current, which is read
  // as a move to the left.
  for (const auto& [x, y] : {std::pair{-1, 35}, {0, 0}, {28, 28}, {29, 29}, {40, 5}}) {
    EXPECT_LE(CollectMoves(full, {{-1, -1}, {x, y}}, {29, 29}, moves), MaxCandidates);
    EXPECT_LE(CollectMoves(full, {{x, y}, {x, y}}, {30, 30}, moves), MaxCandidates);
  }
}

TEST(ClearPathTest, EmptiesBothEndsAndEverythingBetween) {
  Grid grid = GridWith({{2, 1}, {2, 3}, {2, 5}, {2, 7}, {4, 3}});
  ClearPath(grid, 2, 5, 2, 1);  // along the column, upwards
  EXPECT_EQ(grid, GridWith({{2, 7}, {4, 3}}));
  // (0, 3) holds no stone, yet the path still starts there and runs to (4, 3), taking that stone.
  ClearPath(grid, 0, 3, 4, 3);  // along the row, from an empty intersection
  EXPECT_EQ(grid, GridWith({{2, 7}}));
}

TEST(IsClearedTest, LooksAtAllOfTheArray) {
  EXPECT_TRUE(IsCleared(Grid{}));
  // Opposite corners, so a scan that starts late or stops one line short fails.
  EXPECT_FALSE(IsCleared(GridWith({{29, 29}})));
  EXPECT_FALSE(IsCleared(GridWith({{0, 0}})));
}

}  // namespace
}  // namespace pebblewalk
