#pragma once

#include <cstdint>

namespace pebblewalk::bench {

// mend on drafts made from unique boards (one stone taken away, put on or moved, so that they
// have two or more ways), `drafts` of each of 28 stones at size 11 and 60 at size 20, their
// kinds in turn, drawn from seeds after `seedOffset`; `workers` threads decide the changes and a
// mend is cancelled after `capSeconds`. The summary gives, per size, the drafts with a first
// proposal within 1 s and 10 s, and that every proposal has one way by a fresh decision.
void RegisterMendRows(std::uint64_t seedOffset, int drafts, int workers, double capSeconds);

void PrintMendSummary();

}  // namespace pebblewalk::bench
