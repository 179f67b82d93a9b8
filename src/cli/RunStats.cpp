#include "cli/RunStats.h"

#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace pebblewalk {

namespace {

// The high-water mark of resident memory in KiB, where the system reports it.
std::optional<std::uint64_t> PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    std::uint64_t kib = 0;
    if (fields >> kib) return kib;
  }
  return std::nullopt;
}

}  // namespace

void RunStats::Write(std::ostream& out) const {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
  out << "nodes: " << nodes << '\n';
  out << "states: " << states << '\n';
  out << "sat verdicts: " << satVerdicts << (satOverBudget ? ", then out of memory" : "") << '\n';
  out << "elapsed: " << std::fixed << std::setprecision(3) << elapsed.count() << " s\n";
  out << std::defaultfloat;
  if (const auto peak = PeakMemoryKiB())
    out << "peak memory: " << *peak << " KiB\n";
  else
    out << "peak memory: unknown\n";
}

}  // namespace pebblewalk
