#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "board/BoardState.h"
#include "rules/Moves.h"

namespace pebblewalk::testdata {

// Random small positions for comparing a search against the literal one.

inline std::string Describe(const BoardState& s) {
  std::string text = "size " + std::to_string(s.Cols) + " prev (" + std::to_string(s.PrevX) + "," +
                     std::to_string(s.PrevY) + ") cur (" + std::to_string(s.CurX) + "," +
                     std::to_string(s.CurY) + ") await " + (s.AwaitingStart ? "1" : "0") +
                     " stones:";
  for (int x = 0; x < MaxGrid; ++x)
    for (int y = 0; y < MaxGrid; ++y)
      if (HasStone(s.Board, x, y)) text += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
  return text;
}

// A board of `size` with random stones inside the index range and, now and then, one outside.
inline BoardState RandomBoard(std::mt19937& rng, std::int32_t size, int stones) {
  BoardState state;
  state.SetSize(size);
  std::uniform_int_distribution<int> cell(0, std::max(size, 1) - 1);
  for (int i = 0; i < stones; ++i) SetCell(state.Board, cell(rng), cell(rng), true);
  if (rng() % 16 == 0) SetCell(state.Board, size + static_cast<int>(rng() % 3), cell(rng), true);
  state.EnterPlayWaitingForStart();
  return state;
}

// Plays a few random legal moves the way the window does: the path is emptied and the stone
// stood on stays until the player leaves it.
inline void PlayRandomMoves(std::mt19937& rng, BoardState& state, int moves) {
  state.AwaitingStart = false;
  state.PrevX = state.PrevY = -1;
  for (int i = 0; i < moves; ++i) {
    CandidateList list{};
    const int n = CollectMoves(state.Board, WalkerOf(state), {state.Cols, state.Rows}, list);
    if (n == 0) return;
    const Coord to = list[rng() % static_cast<unsigned>(n)];
    ClearPath(state.Board, state.CurX, state.CurY, to.x, to.y);
    if (IsCleared(state.Board)) return;
    SetCell(state.Board, to.x, to.y, true);
    state.PrevX = state.CurX;
    state.PrevY = state.CurY;
    state.CurX = to.x;
    state.CurY = to.y;
  }
}

}  // namespace pebblewalk::testdata
