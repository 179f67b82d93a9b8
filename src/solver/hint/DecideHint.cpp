#include "solver/hint/DecideHint.h"

#include <algorithm>
#include <span>

#include "solver/common/NodeCounter.h"
#include "solver/hint/QuestionTable.h"
#include "solver/hint/SatSide.h"
#include "solver/hint/SharedVerdicts.h"
#include "solver/sat/FlowCheck.h"
#include "solver/turning/FailureMemo.h"
#include "solver/turning/TurningSearch.h"

namespace pebblewalk {

namespace {

constexpr std::size_t NotSearching = HintRace::NotSearching;

}  // namespace

HintResult DecideHint(const BoardState& state, const std::vector<HintCandidate>& plan,
                      const SearchControl& control, HintStats* stats, const SatJoin& join,
                      std::uint64_t flowAfterNodes) {
  const Schedule& schedule = state.AwaitingStart ? StartSchedule : MoveSchedule;
  const auto race = std::make_shared<HintRace>(plan.size());
  SharedVerdicts& verdicts = race->verdicts;
  QuestionTable questions(plan);
  for (std::size_t i = 0; i < plan.size(); ++i)
    verdicts.Set(i, plan[i].clearsAtOnce ? Known::Yes : questions.Settled(i));

  std::uint64_t nodes = 0;
  std::atomic<bool>& interrupt = race->interrupt;
  std::atomic<std::size_t>& searching = race->searching;
  NodeCounter counter(control, nodes, &interrupt);
  FailureMemo memo(std::min(control.memoBytes, control.hintBytes));
  TurningSearch search(memo, counter);
  SatSide sat(state, plan, race, control.hintBytes);
  std::vector<std::uint64_t> spent(plan.size(), 0);
  std::vector<bool> flowChecked(plan.size(), false);
  const bool satAllowed = control.nodeLimit == 0;
  int attempts = 0;

  // The flow check of every open question of candidate i (each question once); a refutation
  // settles the question as a finished search would. Returns the questions it settled.
  std::vector<bool> flowAsked(questions.Size(), false);
  int flowSettled = 0;
  auto checkFlow = [&](std::size_t i) {
    int settled = 0;
    for (const std::size_t id : questions.Of(i)) {
      if (questions.Get(id) != Known::Open || flowAsked[id]) continue;
      flowAsked[id] = true;
      const Question& q = questions.At(id);
      if (CheckFlow(q.stones, q.x, q.y, q.next, [&] { return counter.Cancelled(); }) !=
          FlowVerdict::Refuted)
        continue;
      questions.Set(id, Known::No);
      for (const std::size_t j : questions.AskedBy(id)) verdicts.Set(j, questions.Settled(j));
      ++settled;
    }
    return settled;
  };

  enum class Step { GoOn, LookAgain, Stop };
  // One attempt on question `id` of candidate i.
  auto attempt = [&](std::size_t i, std::size_t id, std::uint64_t budget, MoveOrder order,
                     std::uint64_t seed) {
    ++attempts;
    const std::uint64_t before = counter.Nodes();
    const Attempt found = search.Run(questions.At(id), budget, order, seed);
    spent[i] += counter.Nodes() - before;
    // The solver joins a candidate that holds the search up, or a long hint whose memo has
    // reached what it may keep beside the solver. From then on, or from the moment the memo has
    // reached that share, the memo grows no further: it would take the solver's memory.
    if (satAllowed && !sat.Started()) {
      const bool memoFull = memo.Bytes() >= join.memoBesideSat;
      const bool joins =
          spent[i] >= join.afterNodes || (memoFull && counter.Nodes() >= join.afterNodesInAll);
      if (memoFull || joins) memo.CapGrowth(join.memoBesideSat);
      if (joins) sat.Start(memo.Bytes());
    }
    if (spent[i] >= flowAfterNodes && !flowChecked[i]) {
      flowChecked[i] = true;
      flowSettled += checkFlow(i);
    }
    if (found == Attempt::Stopped) {
      if (counter.Cancelled() || counter.OutOfNodes()) return Step::Stop;
      interrupt = false;  // the SAT side settled something: look again
      return Step::LookAgain;
    }
    if (found == Attempt::OutOfBudget) return Step::GoOn;
    questions.Set(id, found == Attempt::Found ? Known::Yes : Known::No);
    for (const std::size_t j : questions.AskedBy(id)) verdicts.Set(j, questions.Settled(j));
    return Step::GoOn;
  };

  // One round of attempts on the open questions of candidate i; false when the hint must stop.
  auto work = [&](std::size_t i, int round) {
    const std::uint64_t budget = BudgetFor(schedule, round);
    searching = i;
    const std::span<const std::size_t> asked = questions.Of(i);
    Step step = Step::GoOn;
    for (std::size_t q = 0; q < asked.size() && step == Step::GoOn; ++q) {
      if (verdicts.Get(i) != Known::Open) break;
      const std::size_t id = asked[q];
      if (questions.Get(id) != Known::Open) continue;
      const std::uint64_t before = counter.Nodes();
      step = attempt(i, id, budget, OrderFor(schedule, round, q), 0);
      if (budget < FirstShuffledBudget) continue;
      const std::uint64_t until = counter.Nodes() + (counter.Nodes() - before);
      for (std::uint64_t k = 0;
           step == Step::GoOn && questions.Get(id) == Known::Open && counter.Nodes() < until; ++k)
        step = attempt(i, id, ShuffledBudget, MoveOrder::Shuffled, ShuffleSeed(round, k, id));
    }
    searching = NotSearching;
    return step != Step::Stop;
  };

  HintResult result{HintOutcome::Stopped, {-1, -1}};
  for (int round = 0;; ++round) {
    bool stopped = false;
    for (std::size_t i = 0; i < plan.size() && !verdicts.AnswerKnown(); ++i) {
      const Known known = verdicts.Get(i);
      if (known == Known::No) continue;
      if (known == Known::Yes) break;  // a success behind an open candidate: nothing after it
      if (!work(i, round)) {           // can be the answer
        stopped = true;
        break;
      }
      if (verdicts.Get(i) == Known::Yes) break;  // the first success: nothing after it counts
      // Until the solver joins, the rounds stay with the first open candidate (HintPolicy.h).
      if (verdicts.Get(i) == Known::Open && (round < schedule.firstRounds || !sat.Started())) break;
    }
    if (stopped) break;
    if (verdicts.AnswerKnown()) {
      const std::size_t front = verdicts.Front();
      if (front == plan.size())
        result = {HintOutcome::Unsolvable, {-1, -1}};
      else
        result = {HintOutcome::Mark, plan[front].at};
      break;
    }
  }
  if (stats != nullptr) {
    stats->nodes += nodes;
    stats->memoEntries = std::max(stats->memoEntries, memo.Stored());
    stats->peakDepth = std::max(stats->peakDepth, search.PeakDepth());
    stats->attempts += attempts;
    stats->satSettled += sat.Settled();
    stats->flowSettled += flowSettled;
    stats->satOverBudget = stats->satOverBudget || sat.OverBudget();
  }
  return result;
}

}  // namespace pebblewalk
