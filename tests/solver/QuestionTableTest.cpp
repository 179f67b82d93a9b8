// Candidates on one ray ask what the farther ones ask: the table must hold each such question
// once and let its verdict settle every candidate that asks it.
#include <gtest/gtest.h>

#include <algorithm>

#include "GridWith.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/QuestionTable.h"

namespace pebblewalk {
namespace {

// Standing on (2,7), having come from the east: three stones up column 2 are three candidates,
// the nearest asking its own question and those of the two beyond it.
BoardState ThreeOnARay() {
  return testdata::MidGame(8, {{2, 7}, {2, 5}, {2, 3}, {2, 1}, {4, 5}, {4, 3}, {6, 1}, {0, 3}},
                           {5, 7}, {2, 7});
}

std::size_t IndexOf(const std::vector<HintCandidate>& plan, Coord at) {
  const auto it =
      std::find_if(plan.begin(), plan.end(), [&](const HintCandidate& c) { return c.at == at; });
  EXPECT_NE(it, plan.end());
  return static_cast<std::size_t>(it - plan.begin());
}

TEST(QuestionTableTest, CandidatesOnARayShareQuestionsAndVerdicts) {
  const std::vector<HintCandidate> plan = PlanMoveHint(ThreeOnARay());
  ASSERT_EQ(plan.size(), 3u);
  const std::size_t near = IndexOf(plan, {2, 5});
  const std::size_t middle = IndexOf(plan, {2, 3});
  const std::size_t far = IndexOf(plan, {2, 1});
  ASSERT_EQ(plan[near].questions.size(), 3u);

  QuestionTable table(plan);
  ASSERT_EQ(table.Of(far).size(), 1u);
  ASSERT_EQ(table.Of(middle).size(), 2u);
  ASSERT_EQ(table.Of(near).size(), 3u);
  const std::size_t farQuestion = table.Of(far)[0];
  const std::size_t middleQuestion = table.Of(middle)[0];
  // The farther candidates' questions are the very ones the nearer ones ask.
  for (const std::size_t q : table.Of(far))
    EXPECT_NE(std::ranges::find(table.Of(middle), q), table.Of(middle).end());
  for (const std::size_t q : table.Of(middle))
    EXPECT_NE(std::ranges::find(table.Of(near), q), table.Of(near).end());
  EXPECT_EQ(table.AskedBy(farQuestion).size(), 3u);
  EXPECT_EQ(table.AskedBy(middleQuestion).size(), 2u);
  EXPECT_EQ(&table.At(farQuestion), &plan[far].questions[0]);

  table.Set(farQuestion, Known::No);
  EXPECT_EQ(table.Settled(far), Known::No);
  EXPECT_EQ(table.Settled(middle), Known::Open);
  EXPECT_EQ(table.Settled(near), Known::Open);
  table.Set(middleQuestion, Known::Yes);
  EXPECT_EQ(table.Settled(middle), Known::Yes);
  EXPECT_EQ(table.Settled(near), Known::Yes);
  EXPECT_EQ(table.Settled(far), Known::No);
}

}  // namespace
}  // namespace pebblewalk
