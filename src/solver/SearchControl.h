#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace pebblewalk {

// What a caller on another thread shares with a running search.
struct SearchControl {
  // Set to true to stop the search; polled often enough to stop within a few milliseconds.
  const std::atomic<bool>* cancel = nullptr;
  // Positions searched so far, for a progress display; updated every few thousand positions.
  std::atomic<std::uint64_t>* nodes = nullptr;
  // Upper bound of the failure memo of the fast search, and of the memory of the whole hint.
  std::size_t memoBytes = std::size_t{128} << 20;
  // Stop after this many positions (0: no limit). Lets a benchmark cut the literal search off.
  // A search held to a position limit runs without the SAT side below, so that whether it
  // finishes depends on the positions alone and never on how the threads were scheduled.
  std::uint64_t nodeLimit = 0;
  // Positions the fast search may spend on one candidate before a SAT solver joins it on a second
  // thread. The search settles nearly every candidate well within this; the rare one that holds
  // it up may need a proof that no depth-first search finds in any time. The solver also joins
  // once the failure memo has reached memoBytesBesideSat and the whole hint has spent
  // satAfterInAll positions, so that a hint spread over many candidates does not leave it too
  // little memory. Not sooner: the solver's process takes about 35 MiB at once, which a hint the
  // search settles within a second or so does not need (on dense boards, 50 MiB where 16 did).
  std::uint64_t satAfter = 250'000;
  std::uint64_t satAfterInAll = 1'000'000;
  // Once the failure memo has reached this, or the SAT solver has joined, the memo grows no
  // further than this, leaving the rest of memoBytes to the solver, which gives up rather than
  // take more: the two together stay within memoBytes. On the largest boards the solver needs
  // about 90 MiB; with 32 MiB for the memo it came within 5 MiB of giving up, with 16 MiB within
  // 12, and the hints that the SAT side joined took no longer.
  std::size_t memoBytesBesideSat = std::size_t{16} << 20;
};

// The outcome of one search: a clearing sequence exists, none exists, or the search was stopped
// (cancelled or out of positions) before it knew.
enum class SearchResult { Found, None, Stopped };

}  // namespace pebblewalk
