#include "making/mend/Mend.h"

#include <algorithm>
#include <tuple>

#include "making/Cores.h"
#include "making/mend/DecideInOrder.h"
#include "making/mend/MendCandidates.h"

namespace pebblewalk {

namespace {

using Verdict = OneWayCheck::Verdict;

// Known ways that a change must leave at most one of: enough that most changes that keep two
// are told apart without a search, few enough to gather at once.
constexpr std::size_t KnownWayCount = 24;
constexpr int MostWorkers = 8;

int Workers(const MendRequest& request) {
  if (request.workers > 0) return request.workers;
  return std::clamp(UsableCores(), 1, MostWorkers);
}

// The order without the stones the change touches: what the board before it and after it share.
PickUpOrder Untouched(PickUpOrder order, const BoardChange& change) {
  for (const StoneEdit& edit : change) std::erase(order, edit.at);
  return order;
}

// The most pick-ups in a row that two orders make in the same order, wherever each makes them: a
// way that starts elsewhere or turns off early may still keep most of the author's.
std::size_t LongestSharedRun(const PickUpOrder& a, const PickUpOrder& b) {
  std::vector<std::size_t> run(b.size() + 1, 0);
  std::size_t longest = 0;
  for (const Coord c : a)
    for (std::size_t j = b.size(); j > 0; --j) {
      run[j] = b[j - 1] == c ? run[j - 1] + 1 : 0;
      longest = std::max(longest, run[j]);
    }
  return longest;
}

MendProposal Describe(const KnownWays& known, const BoardChange& change, PickUpOrder way) {
  MendProposal proposal;
  proposal.change = change;
  proposal.board = ApplyChange(known.board, change);
  proposal.way = std::move(way);
  const PickUpOrder shared = Untouched(proposal.way, change);
  std::vector<std::size_t> kept;
  for (std::size_t w = 0; w < std::min<std::size_t>(2, known.ways.size()); ++w)
    kept.push_back(LongestSharedRun(shared, Untouched(known.ways[w], change)));
  proposal.follows = kept.size() == 2 && kept[1] > kept[0] ? 1 : 0;
  proposal.kept = kept[proposal.follows];
  if (kept.size() == 2) {
    proposal.other = CarryWay(known.ways[1 - proposal.follows], change);
    proposal.otherHeld = HeldPickUps(proposal.board.Board, proposal.other);
  }
  return proposal;
}

// Ranks the proposals among `changes` (the decided ones, in the order tried) and appends the
// best to `result` until it holds `most`.
void Collect(const KnownWays& known, const std::vector<BoardChange>& changes,
             std::vector<DecidedChange> decided, std::size_t most, MendResult& result) {
  struct Ranked {
    bool move;
    std::size_t kept;
    std::size_t index;
    MendProposal proposal;
  };
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < decided.size(); ++i) {
    if (decided[i].verdict != Verdict::One) continue;
    // One stone left is no puzzle: the start would clear the board.
    if (decided[i].way.size() < 2) continue;
    MendProposal proposal = Describe(known, changes[i], std::move(decided[i].way));
    ranked.push_back({IsMove(changes[i]), proposal.kept, i, std::move(proposal)});
  }
  std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
    return std::tuple(a.move, b.kept, a.index) < std::tuple(b.move, a.kept, b.index);
  });
  for (Ranked& r : ranked) {
    if (result.proposals.size() >= most) break;
    result.proposals.push_back(std::move(r.proposal));
  }
}

// Tries one group of changes; true when the search goes on to the next group.
bool TryChanges(const KnownWays& known, const std::vector<BoardChange>& changes, int stones,
                std::size_t enough, const MendRequest& request, MendResult& result) {
  result.stones = stones;
  DecideOrder order{Workers(request), request.cancel, enough, {}};
  if (request.progress)
    order.progress = [&](std::size_t decided, std::size_t ones) {
      request.progress({stones, decided, changes.size(), ones});
    };
  DecidedPrefix prefix = DecideInOrder(known, changes, order);
  result.tried += prefix.decided.size();
  result.stopped = prefix.stopped;
  Collect(known, changes, std::move(prefix.decided), request.most, result);
  return !result.stopped && result.proposals.empty();
}

}  // namespace

MendResult Mend(const BoardState& board, const MendRequest& request) {
  MendResult result;
  SearchControl control;
  control.cancel = request.cancel;
  const GatheredWays gathered = GatherKnownWays(board, KnownWayCount, control);
  result.given = gathered.check;
  result.given.ways.resize(std::min<std::size_t>(result.given.ways.size(), 2));
  if (result.given.verdict != Verdict::Several) {
    result.stopped = result.given.verdict == Verdict::Stopped;
    return result;
  }
  const KnownWays& known = gathered.known;
  MendCandidates candidates = ListMendCandidates(known, result.given.parting);

  std::vector<BoardChange> single = std::move(candidates.removals);
  single.insert(single.end(), candidates.additions.begin(), candidates.additions.end());
  if (TryChanges(known, single, 1, 0, request, result) &&
      TryChanges(known, candidates.moves, 1, request.most, request, result))
    TryChanges(known, candidates.pairs, 2, request.most, request, result);
  return result;
}

}  // namespace pebblewalk
