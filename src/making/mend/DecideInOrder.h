#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "making/mend/OneStoneChange.h"

namespace pebblewalk {

// What one change came to: One carries the changed board's one way.
struct DecidedChange {
  OneWayCheck::Verdict verdict = OneWayCheck::Verdict::Stopped;
  PickUpOrder way;
};

struct DecideOrder {
  int workers = 1;                            // threads deciding at once
  const std::atomic<bool>* cancel = nullptr;  // the caller's stop (a time limit)
  std::size_t enoughOnes = 0;                 // stop once this many One (0: decide them all)
  // Called on the caller's thread while the workers decide, with the changes decided so far and
  // how many of them leave one way, for a progress display.
  std::function<void(std::size_t decided, std::size_t ones)> progress = {};
};

struct DecidedPrefix {
  // The changes decided, from the first on, without a gap: every change before the end was
  // decided, whatever else the workers reached.
  std::vector<DecidedChange> decided;
  bool stopped = false;  // the caller's cancel came before the changes ran out or were enough
};

// Decides `changes` with DecideChange on worker threads, and keeps the longest run from the first
// change that was decided in full. The answer depends on the changes and enoughOnes alone, never
// on the number of workers or their timing, except where the cancel cuts it short: the run then
// ends at the first change not decided when it came.
DecidedPrefix DecideInOrder(const KnownWays& known, const std::vector<BoardChange>& changes,
                            const DecideOrder& order);

}  // namespace pebblewalk
