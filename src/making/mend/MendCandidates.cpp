#include "making/mend/MendCandidates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace pebblewalk {

namespace {

// How far a stone's pick-up lies from where the two ways part, in pick-ups along either way.
std::size_t PickUpsFromParting(const KnownWays& known, std::size_t parting, Coord stone) {
  std::size_t nearest = SIZE_MAX;
  for (std::size_t w = 0; w < std::min<std::size_t>(2, known.ways.size()); ++w) {
    const PickUpOrder& way = known.ways[w];
    const auto at = std::ranges::find(way, stone);
    if (at == way.end()) continue;
    const auto index = static_cast<std::size_t>(at - way.begin());
    nearest = std::min(nearest, index > parting ? index - parting : parting - index);
  }
  return nearest;
}

// The stones at the parting: the one both ways leave from and the two they go to.
std::vector<Coord> PartingStones(const KnownWays& known, std::size_t parting) {
  std::vector<Coord> stones;
  for (std::size_t w = 0; w < std::min<std::size_t>(2, known.ways.size()); ++w) {
    const PickUpOrder& way = known.ways[w];
    if (parting < way.size()) stones.push_back(way[parting]);
    if (parting > 0 && parting - 1 < way.size()) stones.push_back(way[parting - 1]);
  }
  return stones;
}

std::int32_t StepsToNearest(const std::vector<Coord>& stones, Coord at) {
  std::int32_t nearest = INT32_MAX;
  for (const Coord stone : stones)
    nearest = std::min(nearest, std::abs(stone.x - at.x) + std::abs(stone.y - at.y));
  return nearest;
}

// Places sorted by a key, then column by column: the same order on every platform.
template <typename Key>
std::vector<Coord> SortedBy(std::vector<Coord> places, Key key) {
  std::ranges::stable_sort(places, [&](Coord a, Coord b) { return key(a) < key(b); });
  return places;
}

// Pairs (i, j) of two lists' indices, those with the smaller i + j first: both near the parting.
struct IndexPair {
  std::size_t first;
  std::size_t second;
};
std::vector<IndexPair> PairsBySum(std::size_t a, std::size_t b, bool distinct) {
  std::vector<IndexPair> pairs;
  for (std::size_t i = 0; i < a; ++i)
    for (std::size_t j = distinct ? i + 1 : 0; j < b; ++j) pairs.push_back({i, j});
  std::ranges::stable_sort(pairs, [](IndexPair p, IndexPair q) {
    return std::tuple(p.first + p.second, p.first) < std::tuple(q.first + q.second, q.first);
  });
  return pairs;
}

}  // namespace

MendCandidates ListMendCandidates(const KnownWays& known, std::size_t parting) {
  const BoardState& board = known.board;
  std::vector<Coord> stones;
  std::vector<Coord> empty;
  for (std::int32_t x = 0; x < board.Cols; ++x)
    for (std::int32_t y = 0; y < board.Rows; ++y) {
      if (HasStone(board.Board, x, y)) {
        stones.push_back({x, y});
      } else if (x >= 1 && y >= 1) {
        empty.push_back({x, y});  // where the game draws a stone
      }
    }
  stones = SortedBy(stones, [&](Coord c) { return PickUpsFromParting(known, parting, c); });
  const std::vector<Coord> near = PartingStones(known, parting);
  empty = SortedBy(empty, [&](Coord c) { return StepsToNearest(near, c); });

  using Kind = StoneEdit::Kind;
  MendCandidates candidates;
  for (const Coord c : stones) candidates.removals.push_back({{Kind::Remove, c}});
  for (const Coord c : empty) candidates.additions.push_back({{Kind::Add, c}});
  for (const auto [i, j] : PairsBySum(stones.size(), empty.size(), false))
    candidates.moves.push_back({{Kind::Remove, stones[i]}, {Kind::Add, empty[j]}});
  // Two removals and two additions by turns, each list in its own order.
  const std::vector<IndexPair> removed = PairsBySum(stones.size(), stones.size(), true);
  const std::vector<IndexPair> added = PairsBySum(empty.size(), empty.size(), true);
  for (std::size_t k = 0; k < std::max(removed.size(), added.size()); ++k) {
    if (k < removed.size())
      candidates.pairs.push_back(
          {{Kind::Remove, stones[removed[k].first]}, {Kind::Remove, stones[removed[k].second]}});
    if (k < added.size())
      candidates.pairs.push_back(
          {{Kind::Add, empty[added[k].first]}, {Kind::Add, empty[added[k].second]}});
  }
  return candidates;
}

}  // namespace pebblewalk
