#pragma once

namespace pebblewalk::bench {

// The default book (120 puzzles, seed 1) made as `pebblewalk-cli book` makes it, on every core
// the process may run on (run under `taskset -c 0,1` for the two-core figure), and its PDF drawn
// alone. `--benchmark_filter='^book/'` runs these alone.
void RegisterBookRows();

}  // namespace pebblewalk::bench
