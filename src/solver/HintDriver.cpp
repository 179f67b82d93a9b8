#include "solver/HintDriver.h"

#include <algorithm>
#include <array>
#include <span>

#include "solver/FailureMemo.h"
#include "solver/Progress.h"
#include "solver/QuestionTable.h"
#include "solver/ReducedSearch.h"
#include "solver/SatSide.h"
#include "solver/SharedVerdicts.h"

namespace pebblewalk {

namespace {

// How a hint spends its positions. The first rounds give each question of the first open
// candidate one attempt in each of the first orders, round by round: the first with LeadBudget
// and the others with the schedule's quick budget; from then on each round takes another order of
// the cycle and the budget doubles from FirstBudget * 2. Until the SAT solver joins, the rounds
// stay with the first open candidate; from then on every open candidate has its turn (DecideHint).
struct Schedule {
  int firstRounds;
  std::uint64_t quickBudget;  // the first rounds' attempts after the first one
  std::array<int, 6> orders;  // the first rounds' orders, then the cycle of all six
};

constexpr std::uint64_t FirstBudget = 512;

// The first attempt of every hint, in ascending order. Most positions are settled there: that
// order finds a way at once where there is an easy one. Where it settles a hint quickly, our
// reference exact search visits about 1.1 times as many positions, and that search visits its
// positions in steps of about a thousand (its counts bunch just above each multiple of 1,000), so
// a first attempt of 896 holds about what its own first attempt does. Move hints over twice the
// reference's positions on ten sets of hint walks on dense boards, measured before the leaves test
// and with quick attempts of 512 question by question: 2 with a first attempt of 768, 1 with 896
// (and 5 against 7 on the same sets mirrored, which no tuning has seen), 10 with 1,024, where the
// quick orders after it come too late.
constexpr std::uint64_t LeadBudget = 896;

// Why these orders. After ascending order, farthest first does best on dense boards, and fewest
// onward moves first finds many of the walks that both of those miss: the orders that go by place
// alone run into the same dead ends, while a stone with few partners on its crossing line is the
// one most likely to be stranded later. A question still open after the quick orders is a hard
// one: each later round tries another order, each question of a candidate starting at its own
// place in the cycle so that they do not all share one order's blind spot. The nearest-first
// orders find walks that every sweeping order misses: on dense boards such questions took the
// other four orders tens of millions of positions and one of these about a hundred.
//
// Fewest onward moves first breaks its ties in ascending order. With ties farthest first, as
// before, 17 move hints of the ten sets needed over twice the reference's positions; that order
// alone took from 712 positions to over two million on them, and with ties ascending it found 15
// of them within 300. With the schedule otherwise unchanged, those 17 became 2, and on the same
// sets mirrored 47 became 7.
//
// A start hint keeps two first rounds, order by order: taken question by question, 7 of 168 start
// hints of dense boards needed more positions (up to half as many again), though more needed
// fewer. Its second order is fewest onward moves first: with farthest first there, two of the 672
// start hints of the ten sets and the same sets mirrored needed over twice the reference's
// positions, and none with this one.
constexpr Schedule StartSchedule{2, FirstBudget, {2, 1, 0, 4, 3, 5}};

// A move hint, like a start hint, takes its first rounds order by order: every question of the
// candidate has its first attempt before any has its second. Where the candidate's own turn needs
// more than the first attempt and a walk straight on past it needs a few dozen positions, the
// straight-on question is settled before the quick orders are spent on the turn; taken question
// by question, such hints cost about twice the reference's positions.
//
// Its quick orders get 640 positions each, and descending order follows them. On the hint walks
// of fifteen sets of dense boards and six of them mirrored (108,521 positions), the move hints
// that needed over 1.5 times the positions of our reference exact search went from 40 (question
// by question, quick budgets of 512, then nearest first upper side, nearest first lower side,
// descending) to 11, and those over twice from 2 to 0; the price is 4% more positions over all
// the move hints that the SAT solver has no part in. Fewest onward moves first can find the
// way a little after 512 positions (631 on one of those two); with 576, one hint stayed over
// twice; with 704 and 768, none did, but 25 and 38 needed over 1.5 times. Descending order settles
// at once some questions where every other order spends its attempts in dead regions below the
// first move: on the other of the two, 139 positions against 1,036 to 31,593 for the other orders.
constexpr Schedule MoveSchedule{3, 640, {2, 0, 1, 3, 4, 5}};

std::uint64_t BudgetFor(const Schedule& schedule, int round) {
  if (round == 0) return LeadBudget;
  if (round < schedule.firstRounds) return schedule.quickBudget;
  return FirstBudget << std::min(round - (schedule.firstRounds - 1), 40);
}

int OrderFor(const Schedule& schedule, int round, std::size_t question) {
  const auto at = static_cast<std::size_t>(round);
  if (round < schedule.firstRounds) return schedule.orders[at];
  return schedule.orders[(at + question) % schedule.orders.size()];
}

// Some walks are found by no fixed order within millions of positions, and by short attempts in
// shuffled orders within a few thousand (on dense boards: walks that stayed out of reach for
// minutes, found in 2,000 to 25,000 positions). So from the round whose budget is 1,024 on (the
// first round after the quick orders), every attempt on a question is followed by as many
// positions again of such short attempts, each in an order of its own. Their finished parts go
// into the failure memo like any other. The easy positions never get that far. Our reference exact
// search visits its positions in steps of about a thousand (its counts bunch just above each
// multiple of 1,000), which suggests short restarts of its own; where a walk is a few hundred
// positions away in some orders, short attempts in shuffled orders reach it after a few restarts,
// while doubling budgets first spend thousands on the orders that miss it. Starting them at 1,024
// instead of 4,096 cut the positions of ten sets of hint walks by 9% (94.8 to 85.9 million on
// the walks, 5.6 to 5.0 million one move off them), with the quick orders of the time.
constexpr std::uint64_t FirstShuffledBudget = 1024;
constexpr std::uint64_t ShuffledBudget = 1024;

std::uint64_t ShuffleSeed(int round, std::uint64_t attempt, std::size_t question) {
  return static_cast<std::uint64_t>(round) << 48 ^ attempt << 24 ^ question;
}

constexpr std::size_t NotSearching = HintRace::NotSearching;

}  // namespace

HintResult DecideHint(const BoardState& state, const std::vector<HintCandidate>& plan,
                      const SearchControl& control, HintStats* stats) {
  const Schedule& schedule = state.AwaitingStart ? StartSchedule : MoveSchedule;
  const auto race = std::make_shared<HintRace>(plan.size());
  SharedVerdicts& verdicts = race->verdicts;
  QuestionTable questions(plan);
  for (std::size_t i = 0; i < plan.size(); ++i)
    verdicts.Set(i, plan[i].clearsAtOnce ? Known::Yes : questions.Settled(i));

  std::uint64_t nodes = 0;
  std::atomic<bool>& interrupt = race->interrupt;
  std::atomic<std::size_t>& searching = race->searching;
  Progress progress(control, nodes, &interrupt);
  FailureMemo memo(control.memoBytes);
  ReducedSearch search(memo, progress);
  SatSide sat(state, plan, race, control.memoBytes);
  std::vector<std::uint64_t> spent(plan.size(), 0);
  const bool satAllowed = control.nodeLimit == 0;
  int attempts = 0;

  enum class Step { GoOn, LookAgain, Stop };
  // One attempt on question `id` of candidate i.
  auto attempt = [&](std::size_t i, std::size_t id, std::uint64_t budget, int order,
                     std::uint64_t seed) {
    ++attempts;
    const std::uint64_t before = progress.Nodes();
    const Attempt found = search.Run(questions.At(id), budget, order, seed);
    spent[i] += progress.Nodes() - before;
    // The solver joins a candidate that holds the search up, or a long hint whose memo has
    // reached what it may keep beside the solver. From then on, or from the moment the memo has
    // reached that share, the memo grows no further: it would take the solver's memory.
    if (satAllowed && !sat.Started()) {
      const bool memoFull = memo.Bytes() >= control.memoBytesBesideSat;
      const bool join =
          spent[i] >= control.satAfter || (memoFull && progress.Nodes() >= control.satAfterInAll);
      if (memoFull || join) memo.CapGrowth(control.memoBytesBesideSat);
      if (join) sat.Start(memo.Bytes());
    }
    if (found == Attempt::Stopped) {
      if (progress.Cancelled() || progress.OutOfPositions()) return Step::Stop;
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
      const std::uint64_t before = progress.Nodes();
      step = attempt(i, id, budget, OrderFor(schedule, round, q), 0);
      if (budget < FirstShuffledBudget) continue;
      const std::uint64_t until = progress.Nodes() + (progress.Nodes() - before);
      for (std::uint64_t k = 0;
           step == Step::GoOn && questions.Get(id) == Known::Open && progress.Nodes() < until; ++k)
        step = attempt(i, id, ShuffledBudget, ShuffledOrder, ShuffleSeed(round, k, id));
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
      // The answer is the first candidate that succeeds, so a later one only counts once this one
      // has failed. Until then, work on the later ones is wasted if this one succeeds, and merely
      // early if it fails: the search stays with it. On the hint walks of dense boards, giving
      // every open candidate its turn from the second round on spent 8 to 10% more positions and 9
      // to 11% more time, and over a million positions on later candidates where the first one
      // succeeded after 57,000. Once the solver has joined, it works on this candidate, and the
      // search readies the later ones beside it.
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
    stats->satOverBudget = stats->satOverBudget || sat.OverBudget();
  }
  return result;
}

}  // namespace pebblewalk
