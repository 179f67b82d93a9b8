#include "solver/HintDriver.h"

#include <algorithm>

#include "solver/FailureMemo.h"
#include "solver/Progress.h"
#include "solver/ReducedSearch.h"

namespace pebblewalk {

namespace {

enum class Known : std::uint8_t { Open, Yes, No };

struct Tracked {
  std::vector<Known> question;
  Known candidate = Known::Open;
};

void Settle(Tracked& t) {
  if (std::find(t.question.begin(), t.question.end(), Known::Yes) != t.question.end())
    t.candidate = Known::Yes;
  else if (std::all_of(t.question.begin(), t.question.end(),
                       [](Known k) { return k == Known::No; }))
    t.candidate = Known::No;
}

constexpr std::uint64_t FirstBudget = 512;

}  // namespace

HintResult DecideHint(const std::vector<HintCandidate>& plan, const SearchControl& control,
                      HintStats* stats) {
  std::vector<Tracked> tracked(plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    tracked[i].question.assign(plan[i].questions.size(), Known::Open);
    if (plan[i].clearsAtOnce)
      tracked[i].candidate = Known::Yes;
    else
      Settle(tracked[i]);
  }

  std::uint64_t nodes = 0;
  Progress progress(control, nodes);
  FailureMemo memo(control.memoBytes);
  ReducedSearch search(memo, progress);
  int attempts = 0;

  // One round of attempts on the open questions of candidate i.
  auto work = [&](std::size_t i, int round) {
    Tracked& t = tracked[i];
    const std::uint64_t budget = FirstBudget << std::min(round, 40);
    for (std::size_t q = 0; q < plan[i].questions.size() && t.candidate == Known::Open; ++q) {
      if (t.question[q] != Known::Open) continue;
      ++attempts;
      const int order = static_cast<int>((static_cast<std::size_t>(round) + q) % MoveOrders);
      const Attempt attempt = search.Run(plan[i].questions[q], budget, order);
      if (attempt == Attempt::Stopped) return false;
      if (attempt == Attempt::Found) t.question[q] = Known::Yes;
      if (attempt == Attempt::None) t.question[q] = Known::No;
      Settle(t);
    }
    return true;
  };

  HintResult result{HintOutcome::Stopped, {-1, -1}};
  for (int round = 0;; ++round) {
    bool earlierFail = true;  // every candidate before i is known to fail
    bool decided = false;
    bool stopped = false;
    for (std::size_t i = 0; i < plan.size() && !decided; ++i) {
      if (tracked[i].candidate == Known::Open && !work(i, round)) {
        stopped = true;
        break;
      }
      if (tracked[i].candidate == Known::No) continue;
      if (tracked[i].candidate == Known::Yes && earlierFail) {
        result = {HintOutcome::Mark, plan[i].at};
        decided = true;
      } else if (tracked[i].candidate == Known::Yes) {
        break;  // a success behind an open candidate: nothing after it can be the answer
      }
      earlierFail = false;
    }
    if (stopped) break;
    if (!decided && earlierFail) result = {HintOutcome::Unsolvable, {-1, -1}};
    if (decided || earlierFail) break;
  }
  if (stats != nullptr) {
    stats->nodes += nodes;
    stats->memoEntries = std::max(stats->memoEntries, memo.Stored());
    stats->peakDepth = std::max(stats->peakDepth, search.PeakDepth());
    stats->attempts += attempts;
  }
  return result;
}

}  // namespace pebblewalk
