#pragma once

#include <cstdint>

namespace pebblewalk::bench {

// "One way or several?" as check --count decides it, on fresh dense boards (sizes 15 to 29, 80 to
// 450 stones, the kinds of the tail's set) and on boards the generator makes unique; each
// decision is cancelled after `capSeconds`. The summary gives the share decided within 1 s and
// 10 s, the verdicts, and the slowest.
void RegisterWayDecisions(std::uint64_t seedOffset, int boards, double capSeconds);

// generate --unique on each (size, stones) of the table, seeds 1 to `seeds` (from seedOffset):
// the share of seeds that gave a board, the median time, and that each board is one way.
void RegisterUniqueGeneration(std::uint64_t seedOffset, int seeds);

void PrintWaySummary();

}  // namespace pebblewalk::bench
