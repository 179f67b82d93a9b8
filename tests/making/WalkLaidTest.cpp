// Every rule set of the random walk lays a board that the walk itself clears, within its region
// and with the turns it asks for.
#include <gtest/gtest.h>

#include <vector>

#include "making/generate/WalkLaid.h"
#include "rules/Heading.h"
#include "support/ClearsTheBoard.h"

namespace pebblewalk {
namespace {

struct WalkCase {
  const char* name;
  WalkRules rules;
};

// Each rule set becomes a test of its own, so a failure names the rules that broke.
class WalkLaidTest : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkLaidTest, TheWalkClearsItsBoard) {
  const WalkRules& rules = GetParam().rules;
  const std::int32_t low = rules.interiorOnly ? 1 : 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Sizes run from 4 to 29 and come round again: seed 25 gives 29, seed 26 gives 4.
    const std::int32_t size = 4 + static_cast<std::int32_t>(seed % 26);
    Random random(seed);
    std::uint64_t work = 0;
    // 40 is a ceiling, not a target: a size 4 board without its edge lines has only 9 places.
    const std::vector<Coord> walk = LayWalk(size, 40, rules, random, work);
    ASSERT_FALSE(walk.empty());
    ASSERT_LE(walk.size(), 40U);
    EXPECT_GT(work, 0U);
    for (const Coord c : walk) {
      ASSERT_TRUE(c.x >= low && c.x < size && c.y >= low && c.y < size) << "seed " << seed;
    }
    // A turn needs two moves, hence the start at the third stone. Going straight on and going back
    // both fail: 1 1, 3 1, 3 3 passes, 1 1, 3 1, 5 1 does not.
    for (std::size_t i = 2; rules.turnAtEveryStone && i < walk.size(); ++i)
      ASSERT_NE(RunsAlongRow(HeadingOfMove(walk[i - 2], walk[i - 1])),
                RunsAlongRow(HeadingOfMove(walk[i - 1], walk[i])))
          << "seed " << seed << " move " << i;
    const BoardState board = BoardWithStones(size, walk);
    if (walk.size() == 1) continue;  // a lone stone is no game
    EXPECT_TRUE(testdata::ClearsTheBoard(board, walk)) << "seed " << seed;
  }
}

// The names end up in the test names, so they must be unique and only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rules, WalkLaidTest,
    testing::Values(WalkCase{"open", {}}, WalkCase{"crossing", {.preferCrossing = true}},
                    WalkCase{"compact", {.preferCrossing = true, .compact = true}},
                    WalkCase{"turning", {.turnAtEveryStone = true}},
                    WalkCase{"wholeGrid", {.interiorOnly = false}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pebblewalk
