#pragma once

namespace pebblewalk::bench {

// Lowers the process's recorded peak of resident memory to what it holds now, where the kernel
// allows it (Linux), so that PeakResidentBytes() measures one run.
void ResetPeak();

}  // namespace pebblewalk::bench
