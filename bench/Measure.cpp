#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "PeakMemory.h"
#include "solver/hint/SatSide.h"
#include "solver/literal/LiteralHint.h"
#include "solver/sat/ResidentMemory.h"
#include "solver/sat/SatProcess.h"

namespace pebblewalk::bench {

namespace {
double ClockSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

double ThreadSeconds() {
  return ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
  return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

Measured Measure(const BoardState& state, bool fast, const SearchControl& control) {
  Measured m;
  HintStats stats;
  // An earlier hint's SAT thread may still be ending its solver: its memory would count as this
  // hint's baseline and its processor time as this hint's.
  SatSide::WaitForThreads();
  const std::int64_t before = ResidentBytes();
  ResetPeak();
  SatProcess::ResetMeasures();
  const double start = ThreadSeconds();
  const double processStart = ProcessSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  m.result = fast ? FindHint(state, control, &stats) : FindHintLiteral(state, control, &stats);
  m.seconds = ThreadSeconds() - start;
  m.processSeconds = ProcessSeconds() - processStart;
  m.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  m.peakBytes = std::max<std::int64_t>(0, PeakResidentBytes() - before);
  // The hint's SAT solver process, in full: its peak and processor time are known once its
  // thread has ended it.
  SatSide::WaitForThreads();
  m.peakBytes += SatProcess::LargestPeakBytes();
  m.processSeconds += SatProcess::ProcessorSeconds();
  m.nodes = stats.nodes;
  return m;
}

std::string Show(const HintResult& r) {
  switch (r.outcome) {
    case HintOutcome::Mark:
      return std::string("(")
          .append(std::to_string(r.at.x))
          .append(",")
          .append(std::to_string(r.at.y))
          .append(")");
    case HintOutcome::Unsolvable:
      return "Unsolvable";
    case HintOutcome::Stopped:
      return "cut-off";
  }
  return "?";
}

}  // namespace pebblewalk::bench
