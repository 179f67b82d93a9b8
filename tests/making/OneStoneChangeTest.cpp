// A one-stone change decided from the ways known before it: the carried ways, how far they still
// hold, and that the decision is the fresh decision's on every change of small drafts.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "MendDrafts.h"
#include "making/generate/WalkLaid.h"
#include "making/mend/OneStoneChange.h"
#include "solver/ways/SequenceCount.h"

namespace pebblewalk {
namespace {

using Kind = StoneEdit::Kind;

Grid StonesAt(const std::vector<Coord>& stones) {
  return BoardWithStones(10, stones).Board;
}

struct HeldCase {
  std::vector<Coord> stones;
  PickUpOrder order;
  std::size_t held;
};

TEST(OneStoneChange, PickUpsHoldUpToTheFirstMoveTheRulesRefuse) {
  const std::vector<Coord> line = {{1, 1}, {2, 1}, {4, 1}};
  const std::vector<Coord> corner = {{1, 1}, {1, 3}, {3, 3}};
  const std::vector<HeldCase> cases = {
      {line, {{1, 1}, {2, 1}, {4, 1}}, 3},
      {line, {{4, 1}, {2, 1}, {1, 1}}, 3},
      {line, {{1, 1}, {4, 1}, {2, 1}}, 1},  // 2 1 lies between: it is picked up first
      {line, {{2, 1}, {1, 1}, {4, 1}}, 2},  // back along the line
      {line, {{3, 1}, {4, 1}}, 0},          // no stone to start on
      {corner, {{1, 1}, {1, 3}, {3, 3}}, 3},
      {corner, {{1, 1}, {3, 3}, {1, 3}}, 1},  // not on a line
      {corner, {{3, 3}, {1, 3}, {1, 1}}, 3},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.order.size()) + " " + std::to_string(c.held));
    EXPECT_EQ(HeldPickUps(StonesAt(c.stones), c.order), c.held);
    EXPECT_EQ(ClearsInOrder(StonesAt(c.stones), c.order),
              c.held == c.order.size() && c.order.size() == c.stones.size());
  }
}

struct CarryCase {
  BoardChange change;
  PickUpOrder carried;
};

TEST(OneStoneChange, AWayIsCarriedOverTheChange) {
  const PickUpOrder way = {{1, 1}, {2, 1}, {4, 1}, {4, 3}};
  const std::vector<CarryCase> cases = {
      {{{Kind::Remove, {2, 1}}}, {{1, 1}, {4, 1}, {4, 3}}},
      // Picked up by the first move over its place, or last.
      {{{Kind::Add, {3, 1}}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 3}}},
      {{{Kind::Add, {4, 2}}}, {{1, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 3}}},
      {{{Kind::Add, {6, 3}}}, {{1, 1}, {2, 1}, {4, 1}, {4, 3}, {6, 3}}},
      {{{Kind::Remove, {4, 1}}, {Kind::Add, {5, 1}}}, {{1, 1}, {2, 1}, {4, 3}, {5, 1}}},
  };
  for (const CarryCase& c : cases) EXPECT_EQ(CarryWay(way, c.change), c.carried);
}

// The sanitizers get every third change.
#ifdef NDEBUG
constexpr std::size_t Stride = 1;
#else
constexpr std::size_t Stride = 3;
#endif

// Every removal and addition of drafts of each kind, and every seventh move: the decision from
// the known ways is the fresh decision, and where it says one way, the counter agrees.
TEST(OneStoneChange, DecidesAsAFreshDecisionDoes) {
  int ones = 0;
  int quick = 0;
  for (const DraftKind kind : {DraftKind::Removed, DraftKind::Added, DraftKind::Moved})
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      const std::optional<MendDraft> draft = MakeMendDraft({8, 12, seed, true}, kind, seed);
      ASSERT_TRUE(draft);
      const GatheredWays gathered = GatherKnownWays(draft->board, 24);
      ASSERT_EQ(gathered.check.verdict, OneWayCheck::Verdict::Several);
      const KnownWays& known = gathered.known;
      for (const PickUpOrder& way : known.ways) EXPECT_TRUE(ClearsInOrder(known.board.Board, way));

      std::vector<BoardChange> changes;
      std::vector<Coord> stones;
      std::vector<Coord> empty;
      for (std::int32_t x = 1; x < 8; ++x)
        for (std::int32_t y = 1; y < 8; ++y)
          (HasStone(known.board.Board, x, y) ? stones : empty).push_back({x, y});
      for (const Coord s : stones) changes.push_back({{Kind::Remove, s}});
      for (const Coord e : empty) changes.push_back({{Kind::Add, e}});
      for (std::size_t i = 0; i < stones.size() * empty.size(); i += 7)
        changes.push_back(
            {{Kind::Remove, stones[i / empty.size()]}, {Kind::Add, empty[i % empty.size()]}});

      for (std::size_t i = 0; i < changes.size(); i += Stride) {
        const BoardChange& change = changes[i];
        const BoardState changed = ApplyChange(known.board, change);
        const OneWayCheck decided = DecideChange(known, change);
        const OneWayCheck fresh = CheckOneWay(changed);
        ASSERT_EQ(decided.verdict, fresh.verdict) << "change " << i << " seed " << seed;
        quick += decided.questions == 0 ? 1 : 0;
        for (const PickUpOrder& way : decided.ways)
          EXPECT_TRUE(ClearsInOrder(changed.Board, way)) << "change " << i;
        if (decided.verdict == OneWayCheck::Verdict::One) {
          ++ones;
          EXPECT_EQ(decided.ways, fresh.ways);
          EXPECT_EQ(CountClearingSequences(changed, 2).count, 1U) << "change " << i;
        }
      }
    }
  // Both ends of the decision come up: changes that leave one way, and changes that the known
  // ways settle without a question.
  EXPECT_GT(ones, 0);
  EXPECT_GT(quick, 0);
}

}  // namespace
}  // namespace pebblewalk
