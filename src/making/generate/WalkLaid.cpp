/*
 * Grows a random walk one stone at a time and turns a list of stones into a board ready to play.
 * From the current stone, each step scans the four directions for free cells, weighs them by the
 * walk's rules, draws one and marks the cells passed over. Two grids carry the state between
 * steps: one bars cells from later stones, the other tells which stones count as crossed.
 */
#include "making/generate/WalkLaid.h"

#include "making/generate/Crossing.h"
#include "rules/Heading.h"

namespace pebblewalk {

std::vector<Coord> LayWalk(std::int32_t size, std::int32_t count, const WalkRules& rules,
                           Random& random, std::uint64_t& work) {
  Grid used{};     // stones laid and cells that a move of the walk has passed over
  Grid visited{};  // stones already picked up by the walk
  const std::int32_t low = rules.interiorOnly ? 1 : 0;
  const auto inRegion = [size, low](Coord c) {
    return c.x >= low && c.x < size && c.y >= low && c.y < size;
  };
  const auto anyLine = [&] {
    return low + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(size - low)));
  };
  Coord at{anyLine(), anyLine()};  // a braced list is evaluated left to right
  std::vector<Coord> stones{at};
  SetCell(used, at.x, at.y, true);
  Heading last = Heading::None;

  struct Option {
    Coord to;
    Heading way;
    std::uint64_t weight = 1;
  };
  std::vector<Option> options;
  while (static_cast<std::int32_t>(stones.size()) < count) {
    // Every free cell that the next move may reach, going on or turning, not back.
    options.clear();
    std::uint64_t totalWeight = 0;
    for (const Heading way : Directions) {
      if (!MayGo(last, way)) continue;
      if (rules.turnAtEveryStone && last != Heading::None &&
          RunsAlongRow(way) == RunsAlongRow(last))
        continue;
      const Coord step = StepOf(way);
      std::uint64_t crossed = 0;
      int distance = 1;
      for (Coord c{at.x + step.x, at.y + step.y}; inRegion(c);
           c = {c.x + step.x, c.y + step.y}, ++distance) {
        ++work;
        // Used cells are skipped but do not end the scan, so a move may run over earlier stones
        // and land beyond them.
        if (!HasStone(used, c.x, c.y)) {
          const std::uint64_t weight = rules.preferCrossing ? WeightPerStoneCrossed(crossed) : 1;
          // With compact, distance 1 shifts by MaxGrid - 1 and distance 2 by one less, so each
          // further cell halves the weight.
          options.push_back({c, way, rules.compact ? weight << (MaxGrid - distance) : weight});
          totalWeight += options.back().weight;
        }
        if (HasStone(visited, c.x, c.y)) ++crossed;
      }
    }
    if (options.empty()) break;
    // The pick is below the total, so the loop ends inside the list: with weights 4, 2, 1 a pick
    // of 5 becomes 1 and takes the second option.
    std::uint64_t pick = random.Below(totalWeight);
    std::size_t chosen = 0;
    while (pick >= options[chosen].weight) pick -= options[chosen++].weight;
    const auto [to, way, weight] = options[chosen];
    SetCell(visited, at.x, at.y, true);
    const Coord step = StepOf(way);
    // Empty cells passed over are barred too, since a stone laid there later would lie in this
    // move's path.
    for (Coord c = at; c != to; c = {c.x + step.x, c.y + step.y}) SetCell(used, c.x, c.y, true);
    SetCell(used, to.x, to.y, true);
    stones.push_back(to);
    at = to;
    last = way;
  }
  return stones;
}

BoardState BoardWithStones(std::int32_t size, const std::vector<Coord>& stones) {
  BoardState state;
  state.SetSize(size);
  for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
  state.EnterPlayWaitingForStart();
  return state;
}

}  // namespace pebblewalk
