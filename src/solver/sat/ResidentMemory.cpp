#include "solver/sat/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace pebblewalk {

namespace {

// The second field of statm is the resident size in pages; one short read, cheap enough to poll
// several times a second.
std::int64_t ResidentBytesIn(const std::string& statmPath) {
  std::FILE* statm = std::fopen(statmPath.c_str(), "r");
  if (statm == nullptr) return 0;
  long long size = 0;
  long long resident = 0;
  const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
  std::fclose(statm);
  if (read != 2) return 0;
  return static_cast<std::int64_t>(resident) * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

std::int64_t ResidentBytes() {
  return ResidentBytesIn("/proc/self/statm");
}

std::int64_t ResidentBytesOf(int processId) {
  return ResidentBytesIn("/proc/" + std::to_string(processId) + "/statm");
}

std::int64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    std::int64_t kib = 0;
    if (fields >> kib) return kib * 1024;
  }
  return 0;
}

}  // namespace pebblewalk
