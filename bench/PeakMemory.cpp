#include "PeakMemory.h"

#include <fstream>
#include <string>

namespace pebblewalk::bench {

namespace {
std::int64_t StatusField(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      std::int64_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
    std::getline(status, key);
  }
  return 0;
}
}  // namespace

std::int64_t ResidentBytes() {
  return StatusField("VmRSS:");
}
std::int64_t PeakResidentBytes() {
  return StatusField("VmHWM:");
}

void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

}  // namespace pebblewalk::bench
