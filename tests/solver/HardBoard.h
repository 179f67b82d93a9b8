#pragma once

#include "board/BoardState.h"

namespace pebblewalk::testdata {

// A position in mid-game on a board of size 29 whose move hint takes both searches millions of
// positions: good for cancelling.
inline BoardState HardBoard() {
  BoardState state;
  state.SetSize(29);
  constexpr Coord kStones[] = {
      {1, 15},  {1, 18},  {2, 3},   {2, 16},  {2, 19},  {2, 25},  {4, 13},  {4, 18},  {5, 5},
      {5, 9},   {5, 14},  {6, 9},   {6, 13},  {7, 16},  {7, 17},  {7, 19},  {7, 24},  {8, 21},
      {8, 25},  {9, 13},  {11, 2},  {11, 9},  {11, 13}, {11, 19}, {11, 21}, {11, 22}, {11, 24},
      {11, 25}, {12, 15}, {12, 21}, {12, 22}, {13, 17}, {13, 18}, {13, 25}, {15, 8},  {15, 11},
      {15, 15}, {15, 18}, {15, 21}, {15, 22}, {15, 25}, {17, 18}, {18, 14}, {18, 17}, {18, 19},
      {18, 22}, {19, 12}, {19, 19}, {20, 3},  {20, 9},  {20, 22}, {21, 8},  {21, 14}, {21, 16},
      {21, 17}, {21, 24}, {22, 2},  {22, 9},  {22, 10}, {22, 14}, {22, 18}, {22, 19}, {22, 22},
      {23, 12}, {23, 21}, {23, 25}, {27, 22}, {27, 23}, {27, 26}, {27, 28}, {28, 5},  {28, 10},
      {28, 15}, {28, 19}};
  for (const Coord c : kStones) SetCell(state.Board, c.x, c.y, true);
  state.Playing = true;
  state.AwaitingStart = false;
  state.PrevX = 9;
  state.PrevY = 27;
  state.CurX = 9;
  state.CurY = 13;
  return state;
}

}  // namespace pebblewalk::testdata
