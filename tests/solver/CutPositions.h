#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/Stones.h"

namespace pebblewalk::testdata {

// Positions for checking a cut against plain exhaustive search.

struct Position {
  Grid grid{};
  std::int32_t size = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  Axis next = Axis::Column;
};

inline Axis RandomAxis(std::mt19937& rng) {
  return rng() % 2 == 0 ? Axis::Row : Axis::Column;
}

// Random stones on a board of 5 to 9, a random empty position, and often a stone placed to come
// last: alone in its row (or column) at an end of its column (row), where the wall looks.
inline Position Scattered(std::mt19937& rng) {
  Position p;
  p.size = 5 + static_cast<std::int32_t>(rng() % 5);
  std::uniform_int_distribution<int> cell(0, p.size - 1);
  const int stones = 5 + static_cast<int>(rng() % 12);
  for (int i = 0; i < stones; ++i) SetCell(p.grid, cell(rng), cell(rng), true);
  if (rng() % 4 != 0) {
    const int line = cell(rng);
    const int end = rng() % 2 == 0 ? 0 : p.size - 1;
    const bool inColumn = rng() % 2 == 0;
    for (int i = 0; i < p.size; ++i) SetCell(p.grid, inColumn ? i : end, inColumn ? end : i, false);
    SetCell(p.grid, inColumn ? line : end, inColumn ? end : line, true);
  }
  p.x = cell(rng);
  p.y = cell(rng);
  SetCell(p.grid, p.x, p.y, false);
  p.next = RandomAxis(rng);
  return p;
}

// A board of 10 to 14 laid along a random turning walk (so it can be cleared), then a game on it:
// the walk's own moves for a while, then random turns, as a player who follows a plan and strays.
// The position is where the last move landed, its stone picked up, the next move turning.
inline Position MidGame(std::mt19937& rng) {
  Position p;
  p.size = 10 + static_cast<std::int32_t>(rng() % 5);
  std::uniform_int_distribution<int> cell(0, p.size - 1);
  const int stones = 22 + static_cast<int>(rng() % 10);
  Grid passed{};
  std::vector<Coord> walk{{cell(rng), cell(rng)}};
  Axis along = RandomAxis(rng);
  SetCell(p.grid, walk[0].x, walk[0].y, true);
  SetCell(passed, walk[0].x, walk[0].y, true);
  for (int tries = 0; static_cast<int>(walk.size()) < stones && tries < 200; ++tries) {
    Coord to = walk.back();
    (along == Axis::Column ? to.y : to.x) = cell(rng);
    if (HasStone(passed, to.x, to.y)) continue;
    for (int i = std::min(walk.back().x, to.x); i <= std::max(walk.back().x, to.x); ++i)
      for (int j = std::min(walk.back().y, to.y); j <= std::max(walk.back().y, to.y); ++j)
        SetCell(passed, i, j, true);
    SetCell(p.grid, to.x, to.y, true);
    walk.push_back(to);
    along = Other(along);
  }
  // Follow the walk until 11 to 16 of its stones are left (few enough for the plain search),
  // then turn at random.
  const std::size_t planned = walk.size() > 16 ? walk.size() - 16 + rng() % 6 : 0;
  Coord at = walk[0];
  Axis next = Other(along);  // overwritten below once a move is made
  bool moved = false;
  for (std::size_t i = 1; i <= planned; ++i) {
    next = walk[i].x == at.x ? Axis::Column : Axis::Row;
    ClearPath(p.grid, at.x, at.y, walk[i].x, walk[i].y);
    at = walk[i];
    next = Other(next);
    moved = true;
  }
  for (int extra = 1 + static_cast<int>(rng() % 6); extra > 0; --extra) {
    const Axis axis = moved ? next : RandomAxis(rng);
    std::vector<Coord> targets;
    for (std::int32_t t = 0; t < p.size; ++t) {
      const Coord c = axis == Axis::Column ? Coord{at.x, t} : Coord{t, at.y};
      if (!(c == at) && HasStone(p.grid, c.x, c.y)) targets.push_back(c);
    }
    if (targets.empty()) break;
    const Coord to = targets[rng() % targets.size()];
    ClearPath(p.grid, at.x, at.y, to.x, to.y);
    at = to;
    next = Other(axis);
    moved = true;
  }
  SetCell(p.grid, at.x, at.y, false);
  p.x = at.x;
  p.y = at.y;
  p.next = moved ? next : RandomAxis(rng);
  return p;
}

}  // namespace pebblewalk::testdata
