#include "solver/SatSide.h"

#include <optional>

#include "solver/Replay.h"
#include "solver/ResidentMemory.h"
#include "solver/SatRefuter.h"

namespace pebblewalk {

namespace {

constexpr std::size_t None = static_cast<std::size_t>(-1);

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

SatSide::SatSide(const BoardState& state, const std::vector<HintCandidate>& plan,
                 SharedVerdicts& verdicts, const SearchControl& control,
                 std::atomic<bool>& interrupt, const std::atomic<std::size_t>& searching)
    : state_(state),
      plan_(plan),
      verdicts_(verdicts),
      control_(control),
      interrupt_(interrupt),
      searching_(searching) {}

SatSide::~SatSide() {
  finished_ = true;
  if (thread_.joinable()) thread_.join();
}

void SatSide::Start(std::size_t memoBytes) {
  if (thread_.joinable()) return;
  const std::int64_t resident = ResidentBytes();
  residentLimit_ = resident == 0 ? 0
                                 : resident - static_cast<std::int64_t>(memoBytes) +
                                       static_cast<std::int64_t>(control_.memoBytes);
  thread_ = std::thread([this] {
    // The SAT side only ever helps: should it fail (out of memory, say), the search decides
    // alone, and nothing escapes this thread to end the program.
    try {
      Run();
    } catch (...) {
    }
  });
}

bool SatSide::Stopping() const {
  return finished_.load(std::memory_order_relaxed) ||
         (control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed));
}

// Polled by the solver between its steps, so the resident size is read only every few
// milliseconds.
bool SatSide::OutOfMemory() {
  if (residentLimit_ == 0) return false;
  constexpr auto Interval = std::chrono::milliseconds(5);
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook_ < Interval) return false;
  lastLook_ = now;
  if (ResidentBytes() <= residentLimit_) return false;
  overBudget_ = true;
  return true;
}

void SatSide::Record(std::size_t candidate, Known verdict) {
  if (!verdicts_.Set(candidate, verdict)) return;
  ++settled_;
  if (searching_.load() == candidate || verdicts_.AnswerKnown()) interrupt_ = true;
}

void SatSide::Run() {
  const std::optional<WalkQuestion> question = HintWalkQuestion(state_, plan_);
  if (!question) return;
  std::size_t asking = None;
  SatRefuter refuter(*question, [&] {
    return Stopping() || (asking != None && verdicts_.Get(asking) != Known::Open) || OutOfMemory();
  });
  std::vector<bool> shutOut(plan_.size(), false);
  while (!Stopping() && !overBudget_ && !verdicts_.AnswerKnown()) {
    const std::size_t front = verdicts_.Front();
    // Everything before the front fails: the solver may forget those walks for good.
    for (std::size_t i = 0; i < front; ++i)
      if (!shutOut[i]) {
        refuter.Exclude(i);
        shutOut[i] = true;
      }
    asking = front;
    const SatRefuter::Verdict verdict = refuter.Decide(front);
    asking = None;
    if (verdict == SatRefuter::Verdict::Refuted) {
      shutOut[front] = true;
      Record(front, Known::No);
    } else if (verdict == SatRefuter::Verdict::Walk) {
      // A walk the rules reject would mean the clauses admit what the game does not; the
      // search alone decides then.
      if (!HintWalkReplays(state_, plan_, front, refuter.Walk())) return;
      Record(front, Known::Yes);
    }
  }
}

}  // namespace pebblewalk
