/*
 * Checks how the direction of the last move is derived from two positions alone, and how it limits
 * the next step. y grows downwards, so a previous position with the larger y means the player went
 * up.
 */
#include <gtest/gtest.h>

#include "rules/Walker.h"

namespace pebblewalk {
namespace {

struct HeadingCase {
  const char* name;
  Walker walker;
  Heading expected;
};

TEST(LastHeadingTest, ReadsTheLastMoveFromThePositions) {
  // The cases fix the precedence: a previous column of exactly -1 means no move, then an equal row
  // means left or right, and anything else is read along the column. So (3, 7) to (5, 5) is Up,
  // because 7 > 5.
  const HeadingCase cases[] = {
      {"no move yet", {{-1, -1}, {5, 5}}, Heading::None},
      {"no move yet: only the column says so", {{-1, 5}, {5, 5}}, Heading::None},
      {"came from the right", {{8, 5}, {5, 5}}, Heading::Left},
      {"came from the left", {{2, 5}, {5, 5}}, Heading::Right},
      {"came from below", {{5, 9}, {5, 5}}, Heading::Up},
      {"came from above", {{5, 1}, {5, 5}}, Heading::Down},
      {"previous equal to current reads as a move to the left", {{5, 5}, {5, 5}}, Heading::Left},
      {"previous on neither line, below: along the column, up", {{3, 7}, {5, 5}}, Heading::Up},
      {"previous on neither line, above: along the column, down", {{7, 3}, {5, 5}}, Heading::Down},
      {"any other negative column is a previous position", {{-2, 5}, {5, 5}}, Heading::Right},
  };
  for (const HeadingCase& c : cases) EXPECT_EQ(LastHeading(c.walker), c.expected) << c.name;
}

TEST(HeadingTest, OnlyGoingBackIsBarred) {
  for (const Heading last :
       {Heading::None, Heading::Left, Heading::Right, Heading::Up, Heading::Down})
    for (const Heading next : Directions) {
      // After None there is no way back, so nothing in Directions is barred.
      const bool back = last != Heading::None && next == Opposite(last);
      EXPECT_EQ(MayGo(last, next), !back);
      // A step and its opposite cancel, and the step agrees with the move it makes.
      const Coord step = StepOf(next);
      const Coord back_step = StepOf(Opposite(next));
      EXPECT_EQ(Coord(step.x + back_step.x, step.y + back_step.y), Coord(0, 0));
      // Three steps Left from (5, 5) reach (2, 5), which must read as Left again.
      EXPECT_EQ(HeadingOfMove({5, 5}, {5 + 3 * step.x, 5 + 3 * step.y}), next);
    }
  EXPECT_FALSE(MayGo(Heading::None, Heading::None));
  EXPECT_EQ(HeadingOfMove({5, 5}, {5, 5}), Heading::None);
  EXPECT_EQ(HeadingOfMove({5, 5}, {6, 6}), Heading::None);
}

}  // namespace
}  // namespace pebblewalk
