#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "board/BoardState.h"
#include "making/mend/OneStoneChange.h"
#include "solver/ways/OneWay.h"

namespace pebblewalk {

// How far a mend has come: the stones changed by the changes it tries now (1 or 2), how many of
// those it has decided out of how many, and how many of them leave one way.
struct MendProgress {
  int stones = 1;
  std::size_t decided = 0;
  std::size_t changes = 0;
  std::size_t ones = 0;
};

struct MendRequest {
  const std::atomic<bool>* cancel = nullptr;  // a time limit
  int workers = 0;        // threads deciding changes; 0: one per core, at most 8
  std::size_t most = 10;  // proposals at most
  // Called on the caller's thread now and then with the work so far, for a progress display.
  std::function<void(const MendProgress&)> progress = {};
};

// A change after which the board has exactly one way.
struct MendProposal {
  BoardChange change;
  BoardState board;  // the board with the change made, waiting for the start
  PickUpOrder way;   // its one way
  // Which of the board's first two ways (0 or 1, as check --count lists them) the one way keeps
  // the longest run of, and how many pick-ups in a row that is: the most that both make one after
  // the other, the stones the change touches left out of both.
  std::size_t follows = 0;
  std::size_t kept = 0;
  // The other of the two, carried over: how many of its pick-ups still hold on the changed
  // board, so that it dies at the next one; its whole length when it became the one way too.
  PickUpOrder other;
  std::size_t otherHeld = 0;
};

struct MendResult {
  // The board as given: none, one or several ways, or stopped before that was known. Its ways
  // are the first two, as check --count finds them.
  OneWayCheck given;
  std::vector<MendProposal> proposals;  // the best first
  int stones = 0;         // the stones changed by the changes tried last (1 or 2; 0: none)
  bool stopped = false;   // the cancel came before every change of that many stones was tried
  std::size_t tried = 0;  // changes decided
};

// Proposes changes of one stone, or where none works two, after each of which a board with two
// or more ways has exactly one (CheckOneWay's decision). First the removals and additions, all
// of them; where none works, the moves, until `most` are found; where none works either, two
// removals or two additions, until `most` are found. Ranked: fewer stones changed first, then
// removals and additions before moves, then the one way that keeps the longest run of pick-ups
// of one of the old two, then the order they were tried in. The same board gives the same proposals
// in the same order whatever the number of workers, unless the cancel cuts the search short.
MendResult Mend(const BoardState& board, const MendRequest& request = {});

}  // namespace pebblewalk
