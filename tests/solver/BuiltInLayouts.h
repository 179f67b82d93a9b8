#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "board/BoardState.h"
#include "puzzles/BuiltInBoards.h"

namespace pebblewalk::testdata {

// The 22 built-in layouts (checked stone by stone against their written-out form by the
// puzzles tests) with the stone each one's start hint marks at size 10 ({-1, -1}: no stone
// clears the board).
struct Layout {
  std::string_view name;
  std::vector<Coord> stones;
  Coord startHint;
};

inline const std::vector<Layout>& BuiltInLayouts() {
  static const std::vector<Layout> layouts = [] {
    const std::pair<std::string_view, Coord> startHints[] = {
        {"Sample1", {1, 2}},  {"Sample2", {1, 1}},  {"Sample3", {2, 2}},  {"Sample4", {5, 1}},
        {"Sample5", {3, 3}},  {"Sample6", {2, 4}},  {"Sample7", {2, 4}},  {"Sample8", {1, 2}},
        {"Sample9", {2, 3}},  {"Sample10", {1, 1}}, {"Sample11", {1, 4}}, {"Sample12", {2, 3}},
        {"Sample13", {2, 2}}, {"Sample14", {3, 6}}, {"Sample15", {2, 5}}, {"Sample16", {3, 4}},
        {"Sample17", {1, 6}}, {"Sample18", {3, 3}}, {"Sample19", {1, 3}}, {"Sample20", {1, 2}},
        {"Velmo", {-1, -1}},  {"QUENTRAX", {6, 3}}};
    std::vector<Layout> all;
    for (const auto& [name, hint] : startHints) {
      const auto stones = BuiltInBoard(FindBoardSlot(name));
      all.push_back({name, {stones.begin(), stones.end()}, hint});
    }
    return all;
  }();
  return layouts;
}

// A board of size 10 in play mode, waiting for the start, holding `stones`.
inline BoardState WaitingForStart(const std::vector<Coord>& stones, std::int32_t size = 10) {
  BoardState state;
  state.SetSize(size);
  for (const Coord c : stones) SetCell(state.Board, c.x, c.y, true);
  state.EnterPlayWaitingForStart();
  return state;
}

}  // namespace pebblewalk::testdata
