#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace pebblewalk {

// What a caller, perhaps on another thread, shares with a running search.
struct SearchControl {
  // Set to true to stop the search; polled often enough to stop within a few milliseconds.
  const std::atomic<bool>* cancel = nullptr;
  // Nodes searched so far, for a progress display; updated every few thousand nodes.
  std::atomic<std::uint64_t>* nodes = nullptr;
  // The most memory the search may hold for what it remembers.
  std::size_t memoBytes = std::size_t{128} << 20;
  // The most a whole hint may hold, its SAT solver included; its memo takes at most memoBytes of
  // it. The solver of the largest boards needs well over 100 MiB for one proof, beside the memo
  // and the program itself.
  std::size_t hintBytes = std::size_t{256} << 20;
  // Stop after this many nodes (0: no limit). Lets a benchmark cut the literal search off. A hint
  // held to a node limit runs without its SAT solver, so that whether it finishes depends on the
  // nodes alone and never on how the threads were scheduled.
  std::uint64_t nodeLimit = 0;
};

// The outcome of one search: a clearing sequence exists, none exists, or the search was stopped
// (cancelled or out of nodes) before it knew.
enum class SearchResult { Found, None, Stopped };

}  // namespace pebblewalk
