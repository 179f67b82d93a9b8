#pragma once

#include <cstdint>

namespace pebblewalk {

// The memory this process holds in RAM now, in bytes; 0 where the system does not say.
std::int64_t ResidentBytes();
// The same of another process of ours; 0 once it has gone.
std::int64_t ResidentBytesOf(int processId);

// The most it has held so far (since the peak was last reset), in bytes; 0 where the system does
// not say.
std::int64_t PeakResidentBytes();

}  // namespace pebblewalk
