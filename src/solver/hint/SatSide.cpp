#include "solver/hint/SatSide.h"

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "rules/Replay.h"
#include "solver/hint/HintPolicy.h"
#include "solver/sat/ResidentMemory.h"
#include "solver/sat/SatProcess.h"
#include "solver/sat/SatSolver.h"

namespace pebblewalk {

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

std::atomic<int> threadsRunning{0};

}  // namespace

// The walk in the literal game: the candidate, then straight on to the stone the walk turns at
// (when that lies beyond it), then the turns.
bool HintWalkReplays(const BoardState& state, const std::vector<HintCandidate>& plan,
                     std::size_t candidate, const std::vector<Coord>& walk) {
  const Coord at = plan[candidate].at;
  const Reach reach{state.Cols, state.Rows};  // the searches' reach
  if (state.AwaitingStart) {
    if (walk.empty() || walk.front() != at) return false;
    return ReplayClears(state.Board, reach, {{-1, -1}, at}, {walk.begin() + 1, walk.end()});
  }
  if (walk.size() < 2) return false;
  std::vector<Coord> moves{at};
  if (walk[1] != at) moves.push_back(walk[1]);
  moves.insert(moves.end(), walk.begin() + 2, walk.end());
  return ReplayClears(state.Board, reach, WalkerOf(state), moves);
}

std::optional<WalkQuestion> HintWalkQuestion(const BoardState& state,
                                             const std::vector<HintCandidate>& plan) {
  WalkQuestion question;
  question.stones = Stones::FromGrid(state.Board);
  // A stone outside the index range can never be picked up; the plan has settled that already.
  if (question.stones.AnyOutside(WalkLimit(state.Cols), WalkLimit(state.Rows))) return std::nullopt;
  if (!state.AwaitingStart) {
    if (!InGrid(state.CurX, state.CurY)) return std::nullopt;
    question.from = Coord{state.CurX, state.CurY};
  }
  for (const HintCandidate& candidate : plan) question.openings.push_back(candidate.opening);
  return question;
}

// Everything the thread touches: its own copies of the position and the plan, and the race.
struct SatSide::Job {
  BoardState state;
  std::vector<HintCandidate> plan;
  std::shared_ptr<HintRace> race;
  std::size_t memoryBudget = 0;
  std::atomic<bool> finished{false};
  std::atomic<int> settled{0};
  std::atomic<bool> overBudget{false};
  bool solvedHere = false;  // the solver ran on this thread, not in its own process
  std::int64_t residentLimit = 0;
  std::chrono::steady_clock::time_point lastLook;

  bool OutOfMemory(const SatProcess* process);
  void Record(std::size_t candidate, Known verdict);
  void Run();
  template <typename Solver>
  void Ask(Solver& solver, std::size_t& asking);
};

SatSide::SatSide(const BoardState& state, const std::vector<HintCandidate>& plan,
                 std::shared_ptr<HintRace> race, std::size_t memoryBudget)
    : job_(std::make_shared<Job>()) {
  job_->state = state;
  job_->plan = plan;
  job_->race = std::move(race);
  job_->memoryBudget = memoryBudget;
}

SatSide::~SatSide() {
  if (!thread_.joinable()) return;
  job_->finished = true;
  constexpr auto Grace = std::chrono::milliseconds(10);
  if (done_.wait_for(Grace) == std::future_status::ready)
    thread_.join();
  else
    thread_.detach();
}

int SatSide::ThreadsRunning() {
  return threadsRunning.load();
}

void SatSide::WaitForThreads() {
  for (int i = 0; i < 5000 && ThreadsRunning() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int SatSide::Settled() const {
  return job_->settled.load();
}

bool SatSide::OverBudget() const {
  return job_->overBudget.load();
}

void SatSide::Start(std::size_t memoBytes) {
  if (thread_.joinable()) return;
  const std::int64_t resident = ResidentBytes();
  job_->residentLimit = resident == 0
                            ? 0
                            : resident - static_cast<std::int64_t>(memoBytes) +
                                  static_cast<std::int64_t>(job_->memoryBudget) - SatMemoryMargin;
  std::promise<void> done;
  done_ = done.get_future();
  ++threadsRunning;
  thread_ = std::thread([job = job_, done = std::move(done)]() mutable {
    // The SAT side only ever helps: should it fail (out of memory, say), the search decides
    // alone, and nothing escapes this thread to end the program.
    try {
      job->Run();
    } catch (...) {
    }
    // A solver that ran on this thread leaves its clauses as many small freed blocks, which the
    // allocator keeps for the thread; hand them back, or the memo growing after a solver that
    // gave up would take the hint past its budget.
    if (job->solvedHere) malloc_trim(0);
    --threadsRunning;
    done.set_value();
  });
}

// Polled by the solver between its steps, so the resident size is read only every few
// milliseconds. The solver's own process, when it has one, counts in full.
bool SatSide::Job::OutOfMemory(const SatProcess* process) {
  if (residentLimit == 0) return false;
  constexpr auto Interval = std::chrono::milliseconds(5);
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook < Interval) return false;
  lastLook = now;
  const std::int64_t solver = process != nullptr ? process->ResidentBytes() : 0;
  if (ResidentBytes() + solver <= residentLimit) return false;
  overBudget = true;
  return true;
}

void SatSide::Job::Record(std::size_t candidate, Known verdict) {
  SharedVerdicts& verdicts = race->verdicts;
  if (!verdicts.Set(candidate, verdict)) return;
  ++settled;
  if (race->searching.load() == candidate || verdicts.AnswerKnown()) race->interrupt = true;
}

void SatSide::Job::Run() {
  const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
  if (!question) return;
  // A question too large for what the hint may still take is given up before the solver sets up
  // its tables, which on a board of hundreds of stones take hundreds of MiB in one step, before
  // it ever looks at the memory again.
  WalkEncoding encoding(*question);
  if (residentLimit != 0 && ResidentBytes() + SatSolver::BytesToBuild(encoding) > residentLimit) {
    overBudget = true;
    return;
  }
  const SharedVerdicts& verdicts = race->verdicts;
  std::size_t asking = None;
  const auto settledElsewhere = [&] {
    return asking != None && verdicts.Get(asking) != Known::Open;
  };
  const SatProcess* process = nullptr;
  const auto abandon = [&] {
    return finished.load(std::memory_order_relaxed) || OutOfMemory(process);
  };
  if (std::unique_ptr<SatProcess> solver =
          SatProcess::Start(*question, settledElsewhere, abandon)) {
    process = solver.get();
    Ask(*solver, asking);
    return;
  }
  // Without the solver's program (a build that lacks it), the solver runs on this thread.
  solvedHere = true;
  SatSolver solver(std::move(encoding), [&] { return abandon() || settledElsewhere(); });
  Ask(solver, asking);
}

template <typename Solver>
void SatSide::Job::Ask(Solver& solver, std::size_t& asking) {
  const SharedVerdicts& verdicts = race->verdicts;
  std::vector<bool> shutOut(plan.size(), false);
  while (!finished && !overBudget && !verdicts.AnswerKnown()) {
    const std::size_t front = verdicts.Front();
    // Everything before the front fails: the solver may forget those walks for good.
    for (std::size_t i = 0; i < front; ++i)
      if (!shutOut[i]) {
        solver.Exclude(i);
        shutOut[i] = true;
      }
    asking = front;
    const SatSolver::Verdict verdict = solver.Decide(front);
    asking = None;
    if (verdict == SatSolver::Verdict::Refuted) {
      shutOut[front] = true;
      Record(front, Known::No);
    } else if (verdict == SatSolver::Verdict::Walk) {
      // A walk the rules reject would mean the clauses admit what the game does not; the
      // search alone decides then.
      if (!HintWalkReplays(state, plan, front, solver.Walk())) return;
      Record(front, Known::Yes);
    }
    if constexpr (std::is_same_v<Solver, SatProcess>) {
      if (!solver.Alive()) return;  // abandoned, or failed on its own
    }
  }
}

}  // namespace pebblewalk
