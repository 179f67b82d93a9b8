#pragma once

#include <cstdint>

namespace pebblewalk::bench {

// The tail of the hint on fresh dense boards (sizes 21 to 29, 150 to 446 stones; laid along a
// walk, the same with one or three stones added or one taken away, scattered, in blocks): a hint
// walk on each board, every hint timed in wall time as a player waits for it, SAT side included.
// The summary gives the share of walks whose every hint came within 100 ms, 1 s and 5 s, and the
// slowest hint. Each hint is cancelled after `capSeconds` (counted as over 5 s, and the walk
// ends there), so the run stays bounded. The boards come from `seedOffset`, so every offset
// gives a set no tuning has seen; `walks` boards in all, 0 for none.
void RegisterTailWalks(std::uint64_t seedOffset, int walks, double capSeconds);
void PrintTailSummary();

}  // namespace pebblewalk::bench
