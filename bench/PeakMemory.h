#pragma once

#include <cstdint>

namespace pebblewalk::bench {

// The process's resident memory now and its peak since the last reset, in bytes (Linux; 0 when
// the numbers are not available). Reset lowers the peak to the current size where the kernel
// allows it.
std::int64_t ResidentBytes();
std::int64_t PeakResidentBytes();
void ResetPeak();

}  // namespace pebblewalk::bench
