/*
 * Decides a list of changes on several threads, yet hands back an unbroken run of results from the
 * front of the list. Workers claim indexes from a shared counter and file each result in its own
 * slot under the mutex. The calling thread extends the finished run as slots fill, until the list
 * ends, enough changes have exactly one way, or the caller cancels. It then stops and joins the
 * workers before moving the results out.
 */
#include "making/mend/DecideInOrder.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace pebblewalk {

namespace {

// How often the coordinating thread looks at the caller's cancel flag while it waits.
constexpr std::chrono::milliseconds CancelPoll{20};

// Memory for each worker's hints: several run at once.
SearchControl WorkerControl(const std::atomic<bool>* stop) {
  SearchControl control;
  control.cancel = stop;
  control.memoBytes = std::size_t{32} << 20;
  control.hintBytes = std::size_t{128} << 20;
  return control;
}

}  // namespace

DecidedPrefix DecideInOrder(const KnownWays& known, const std::vector<BoardChange>& changes,
                            const DecideOrder& order) {
  std::vector<std::optional<DecidedChange>> results(changes.size());
  std::mutex mutex;
  std::condition_variable arrived;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::atomic<std::size_t> decidedSoFar{0};
  std::atomic<std::size_t> onesSoFar{0};
  const SearchControl control = WorkerControl(&stop);

  const auto work = [&] {
    while (!stop.load()) {
      const std::size_t i = next.fetch_add(1);
      if (i >= changes.size()) break;
      const OneWayCheck check = DecideChange(known, changes[i], control);
      DecidedChange result{check.verdict, {}};
      if (check.verdict == OneWayCheck::Verdict::One) result.way = check.ways.front();
      if (check.verdict != OneWayCheck::Verdict::Stopped) ++decidedSoFar;
      if (check.verdict == OneWayCheck::Verdict::One) ++onesSoFar;
      {
        const std::lock_guard lock(mutex);
        results[i] = std::move(result);
      }
      arrived.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  for (int w = 0; w < std::max(order.workers, 1); ++w) workers.emplace_back(work);

  DecidedPrefix prefix;
  std::size_t end = 0;
  std::size_t ones = 0;
  // Call with the mutex held; a Stopped verdict holds the run back just as an empty slot does.
  const auto decidedAt = [&](std::size_t i) {
    return results[i] && results[i]->verdict != OneWayCheck::Verdict::Stopped;
  };
  {
    std::unique_lock lock(mutex);
    for (;;) {
      // If slots 0 and 2 are decided, end waits at 1; once slot 1 arrives it moves to 3.
      while (end < changes.size() && decidedAt(end)) {
        ones += results[end]->verdict == OneWayCheck::Verdict::One ? 1 : 0;
        ++end;
        if (order.enoughOnes > 0 && ones >= order.enoughOnes) break;
      }
      if (end == changes.size() || (order.enoughOnes > 0 && ones >= order.enoughOnes)) break;
      // Tested after the run is extended, so a run already complete is not reported as stopped.
      if (order.cancel != nullptr && order.cancel->load()) {
        prefix.stopped = true;
        break;
      }
      if (order.progress) {
        // Unlocked so that a slow callback does not keep workers from filing results; its totals
        // may include changes beyond end.
        lock.unlock();
        order.progress(decidedSoFar.load(), onesSoFar.load());
        lock.lock();
      }
      // The timeout matters because setting the cancel flag notifies nobody.
      arrived.wait_for(lock, CancelPoll);
    }
  }
  // Must precede the join, or the workers would go through all remaining changes first; afterwards
  // the slots can be read without the lock.
  stop.store(true);
  workers.clear();  // joins them
  for (std::size_t i = 0; i < end; ++i) prefix.decided.push_back(std::move(*results[i]));
  return prefix;
}

}  // namespace pebblewalk
