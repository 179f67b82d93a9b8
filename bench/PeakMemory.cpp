/*
 * Resets the peak by writing 5 to Linux's clear_refs file.
 */
#include "PeakMemory.h"

#include <fstream>

namespace pebblewalk::bench {

void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

}  // namespace pebblewalk::bench
