#include "cli/RunStats.h"

#include <iomanip>
#include <ostream>
#include <string>

#include "solver/hint/SatSide.h"
#include "solver/sat/ResidentMemory.h"
#include "solver/sat/SatProcess.h"

namespace pebblewalk {

void RunStats::Write(std::ostream& out) const {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
  out << "nodes: " << nodes << '\n';
  out << "states: " << states << '\n';
  out << "sat verdicts: " << satVerdicts << (satOverBudget ? ", then out of memory" : "") << '\n';
  out << "elapsed: " << std::fixed << std::setprecision(3) << elapsed.count() << " s\n";
  out << std::defaultfloat;
  // The SAT solver runs in a process of its own; its peak counts in full, as if both peaks
  // had come at once. It is known once the solver's thread has ended the process.
  SatSide::WaitForThreads();
  if (const std::int64_t peak = PeakResidentBytes(); peak > 0)
    out << "peak memory: " << (peak + SatProcess::LargestPeakBytes()) / 1024 << " KiB\n";
  else
    out << "peak memory: unknown\n";
  if (slowest.move > 0)
    out << "slowest hint: move " << slowest.move << ", " << std::fixed << std::setprecision(3)
        << slowest.seconds << " s, " << slowest.nodes << " nodes\n"
        << std::defaultfloat;
}

}  // namespace pebblewalk
