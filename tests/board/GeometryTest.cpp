/*
 * Checks the integer arithmetic that turns board indices into pixels and pixels back into indices
 * on a 500-pixel side, including sizes below one, where the first direction yields no value and
 * the second yields 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Geometry.h"

namespace pebblewalk {
namespace {

// With cells below 1 the loop never runs, so no empty result is dereferenced.
std::vector<int> GridLines(int size, int cells) {
  std::vector<int> lines;
  for (int i = 0; i < cells; ++i) lines.push_back(*GridLinePixel(i, size, cells));
  return lines;
}

TEST(Geometry, GridLinesMultiplyBeforeDividing) {
  EXPECT_EQ(GridLines(500, 10), (std::vector<int>{0, 50, 100, 150, 200, 250, 300, 350, 400, 450}));
  EXPECT_EQ(GridLines(500, 7), (std::vector<int>{0, 71, 142, 214, 285, 357, 428}));
  EXPECT_FALSE(GridLinePixel(0, 500, 0).has_value());
}

struct BoxCase {
  int x, y, cols;
  Box expected;
};

// Edges lie half a cell either side of the crossing: index 1 of 7 spans 500 / 14 = 35 to 1500 / 14
// = 107.
TEST(Geometry, CellBoxes) {
  const BoxCase cases[] = {
      {1, 1, 10, {25, 25, 75, 75}},
      {1, 1, 7, {35, 35, 107, 107}},
      // (19 * 500) / 38 exactly; a pre-computed cell width of 26 would give 249.
      {9, 9, 19, {223, 223, 250, 250}},
      // Border line 0: the left/top edge is truncated toward zero, not floored.
      {0, 0, 10, {-25, -25, 25, 25}},
      {0, 0, 7, {-35, -35, 35, 35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " size " << c.cols);
    EXPECT_EQ(*CellBox(c.x, c.y, 500, 500, c.cols, c.cols), c.expected);
  }
}

TEST(Geometry, CellBoxRefusesSizesBelowOne) {
  for (int size : {0, -1, -29}) EXPECT_FALSE(CellBox(1, 1, 500, 500, size, size).has_value());
}

// A point midway between two lines takes the lower index: 25 gives 0, 26 gives 1. In the last
// case, coordinate times n exceeds 32 bits.
TEST(Geometry, PointToIndex) {
  struct Case {
    int c, size, n, expected;
  };
  const Case cases[] = {
      {0, 500, 10, 0},
      {25, 500, 10, 0},
      {26, 500, 10, 1},
      {75, 500, 10, 1},
      {76, 500, 10, 2},
      {475, 500, 10, 9},
      // Past the last half cell: the nearest valid index, never the opposite border.
      {476, 500, 10, 9},
      {499, 500, 10, 9},
      {250, 500, 1, 0},
      {499, 500, 1, 0},
      {-5, 500, 10, 0},
      {100, 500, 0, 0},
      {100, 500, -3, 0},
      {2000000000, 500, 29, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "c=" << c.c << " n=" << c.n);
    EXPECT_EQ(PointToIndex(c.c, c.size, c.n), c.expected);
  }
}

}  // namespace
}  // namespace pebblewalk
