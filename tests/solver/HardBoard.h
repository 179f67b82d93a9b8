#pragma once

#include "GridWith.h"
#include "board/BoardState.h"

namespace pebblewalk::testdata {

// A position in mid-game on a board of size 25 (79 stones, the one the player stands on included)
// whose move hint, (21, 21), takes the search millions of positions: good for cancelling.
inline BoardState HardBoard() {
  return MidGame(
      25, {{3, 19},  {3, 20},  {5, 9},   {5, 14},  {5, 15},  {5, 19},  {7, 8},   {7, 14},  {7, 15},
           {8, 11},  {8, 14},  {8, 16},  {8, 20},  {9, 5},   {9, 9},   {9, 10},  {9, 11},  {9, 16},
           {9, 19},  {9, 20},  {10, 9},  {10, 14}, {10, 20}, {11, 9},  {11, 11}, {11, 14}, {11, 15},
           {11, 16}, {11, 18}, {12, 9},  {12, 15}, {12, 16}, {12, 19}, {13, 9},  {13, 15}, {13, 16},
           {13, 18}, {13, 20}, {14, 5},  {14, 7},  {14, 9},  {14, 11}, {14, 14}, {14, 15}, {14, 18},
           {15, 7},  {15, 9},  {15, 10}, {15, 11}, {15, 14}, {15, 16}, {15, 18}, {15, 19}, {15, 20},
           {16, 7},  {16, 9},  {16, 15}, {16, 16}, {16, 20}, {17, 7},  {17, 11}, {17, 18}, {17, 20},
           {20, 15}, {20, 19}, {20, 20}, {20, 24}, {21, 16}, {21, 17}, {21, 21}, {21, 24}, {22, 16},
           {22, 20}, {22, 21}, {22, 24}, {23, 2},  {23, 24}, {24, 8},  {24, 24}},
      {13, 17}, {21, 17});
}

// A position in mid-game on a board of size 29 (65 stones, the one the player stands on included)
// whose first candidate the SAT solver refutes long before the search does; the hint then marks
// (28, 5).
inline BoardState SatWinsBoard() {
  return MidGame(
      29, {{3, 5},   {4, 11},  {4, 14},  {5, 7},   {5, 8},   {5, 11},  {5, 15},  {6, 7},   {6, 12},
           {6, 13},  {6, 14},  {6, 15},  {7, 5},   {9, 7},   {9, 15},  {10, 7},  {11, 7},  {11, 15},
           {11, 16}, {12, 7},  {12, 8},  {16, 5},  {17, 6},  {17, 10}, {17, 11}, {17, 15}, {17, 17},
           {18, 6},  {18, 8},  {18, 10}, {18, 12}, {18, 16}, {19, 7},  {19, 15}, {19, 16}, {19, 17},
           {20, 6},  {20, 11}, {20, 13}, {20, 14}, {20, 15}, {20, 16}, {20, 17}, {21, 5},  {21, 10},
           {21, 11}, {21, 14}, {22, 10}, {22, 12}, {22, 13}, {26, 5},  {26, 27}, {26, 28}, {27, 10},
           {27, 13}, {27, 14}, {27, 17}, {27, 20}, {27, 21}, {27, 22}, {27, 25}, {27, 27}, {27, 28},
           {28, 5},  {28, 22}},
      {26, 23}, {26, 5});
}

// A position in mid-game on a board of size 29 (138 stones, the one the player stands on included)
// whose move hint is the first candidate, (20, 8), by a walk that none of the fixed move orders
// finds within millions of positions; short attempts in shuffled orders find it within a few
// thousand.
inline BoardState HiddenWalkBoard() {
  return MidGame(
      29, {{1, 21},  {1, 22},  {1, 26},  {1, 27},  {2, 17},  {2, 18},  {2, 25},  {2, 27},  {3, 17},
           {3, 18},  {3, 25},  {3, 28},  {4, 15},  {4, 25},  {4, 28},  {5, 15},  {5, 16},  {5, 17},
           {5, 25},  {5, 28},  {6, 15},  {6, 16},  {6, 17},  {6, 18},  {8, 14},  {8, 15},  {8, 17},
           {8, 24},  {8, 26},  {8, 28},  {9, 15},  {9, 17},  {9, 21},  {9, 22},  {10, 16}, {10, 17},
           {10, 18}, {10, 21}, {10, 22}, {10, 23}, {10, 24}, {10, 25}, {10, 28}, {11, 11}, {11, 14},
           {11, 15}, {11, 16}, {11, 23}, {11, 24}, {11, 25}, {12, 16}, {12, 17}, {12, 18}, {12, 21},
           {12, 22}, {12, 24}, {12, 25}, {13, 15}, {13, 18}, {13, 22}, {13, 23}, {13, 24}, {13, 28},
           {14, 11}, {14, 13}, {14, 14}, {14, 15}, {14, 16}, {14, 17}, {14, 19}, {14, 22}, {14, 23},
           {14, 27}, {14, 28}, {15, 15}, {15, 16}, {15, 19}, {15, 22}, {15, 23}, {15, 25}, {15, 27},
           {16, 14}, {16, 15}, {16, 17}, {16, 21}, {16, 23}, {16, 24}, {16, 26}, {16, 27}, {17, 21},
           {17, 23}, {17, 24}, {18, 12}, {18, 13}, {18, 16}, {18, 18}, {18, 21}, {18, 22}, {18, 23},
           {18, 26}, {18, 27}, {19, 14}, {19, 16}, {19, 18}, {19, 21}, {19, 23}, {19, 24}, {19, 25},
           {20, 8},  {20, 12}, {20, 14}, {20, 17}, {20, 21}, {20, 22}, {20, 23}, {20, 25}, {21, 16},
           {22, 8},  {22, 21}, {22, 22}, {22, 24}, {23, 8},  {23, 16}, {23, 18}, {24, 21}, {25, 8},
           {26, 8},  {26, 11}, {26, 12}, {26, 22}, {26, 23}, {27, 8},  {27, 11}, {27, 21}, {27, 22},
           {27, 23}, {28, 22}, {28, 24}},
      {22, 20}, {22, 8});
}

// A position in mid-game on a board of size 15 (60 stones, the one the player stands on included)
// whose move hint is the first candidate, (11, 7). Its own turn needs more than the first attempt
// in ascending order; a walk straight on past it, the same order and 43 positions. Every question
// having its first attempt before any has its second, the hint takes 939 positions; with the three
// quick attempts spent on the turn first, over 1,900 (our reference exact search: 1,047).
inline BoardState StraightOnBoard() {
  return MidGame(
      15, {{1, 6},   {1, 7},   {1, 9},   {1, 12},  {1, 13},  {2, 3},  {2, 4},   {2, 5},   {2, 8},
           {2, 9},   {2, 10},  {2, 13},  {3, 3},   {3, 14},  {4, 3},  {4, 6},   {4, 13},  {4, 14},
           {5, 3},   {5, 6},   {5, 8},   {5, 10},  {5, 13},  {5, 14}, {6, 3},   {6, 4},   {6, 5},
           {6, 6},   {6, 8},   {6, 10},  {6, 11},  {6, 13},  {6, 14}, {7, 4},   {7, 6},   {7, 7},
           {7, 11},  {7, 14},  {8, 3},   {8, 5},   {8, 6},   {8, 8},  {9, 8},   {9, 11},  {9, 14},
           {10, 11}, {10, 13}, {10, 14}, {11, 4},  {11, 7},  {11, 8}, {11, 10}, {11, 11}, {11, 14},
           {12, 7},  {12, 9},  {12, 10}, {12, 11}, {12, 13}, {14, 12}},
      {5, 7}, {7, 7});
}

// A position early in a game on a board of size 29 (74 stones, the one the player stands on
// included) whose move hint is the first candidate, (3, 7), with four questions: only fewest
// onward moves first settles the candidate's own turn soon, in 631 positions. With quick attempts
// of 640 the hint takes 6,760 positions; with 512, 12,570 (our reference exact search: 5,246).
inline BoardState QuickBudgetBoard() {
  return MidGame(
      29, {{1, 9},   {1, 10},  {1, 23},  {1, 25},  {1, 26},  {1, 27},  {1, 28},  {2, 20},  {2, 23},
           {2, 25},  {2, 28},  {3, 6},   {3, 7},   {3, 14},  {3, 15},  {3, 27},  {4, 1},   {4, 16},
           {4, 22},  {4, 24},  {5, 15},  {6, 23},  {7, 2},   {7, 9},   {7, 10},  {7, 24},  {8, 8},
           {8, 23},  {8, 28},  {9, 1},   {9, 26},  {10, 1},  {10, 9},  {10, 24}, {10, 28}, {12, 12},
           {12, 13}, {14, 4},  {14, 6},  {14, 9},  {14, 17}, {15, 1},  {15, 7},  {15, 11}, {15, 12},
           {16, 7},  {16, 16}, {16, 21}, {18, 24}, {21, 11}, {21, 20}, {21, 21}, {21, 24}, {22, 25},
           {23, 4},  {23, 13}, {23, 17}, {24, 13}, {24, 14}, {24, 22}, {24, 24}, {25, 26}, {26, 2},
           {26, 16}, {26, 25}, {26, 27}, {27, 7},  {27, 8},  {27, 23}, {27, 26}, {28, 9},  {28, 15},
           {28, 25}, {28, 27}},
      {3, 4}, {3, 6});
}

// A position early in a game on a board of size 29 (70 stones, the one the player stands on
// included) whose move hint is the first candidate, (20, 7), with one question: descending order
// finds the walk in 139 positions, while the other orders spend their attempts in dead regions
// below the first move and need 1,036 to 31,593. With descending order next after the quick orders
// the hint takes 2,316 positions; third after them, 8,459 (our reference exact search: 3,564).
inline BoardState DescendingBoard() {
  return MidGame(
      29, {{1, 2},   {1, 17},  {1, 25},  {1, 27},  {2, 3},   {2, 6},   {2, 12},  {2, 23},  {4, 23},
           {5, 12},  {5, 21},  {5, 26},  {5, 28},  {6, 28},  {7, 3},   {7, 7},   {7, 22},  {7, 23},
           {7, 28},  {8, 15},  {8, 16},  {8, 25},  {8, 27},  {9, 4},   {9, 20},  {9, 21},  {9, 22},
           {9, 27},  {10, 10}, {10, 28}, {12, 2},  {12, 25}, {13, 4},  {13, 20}, {16, 28}, {17, 12},
           {17, 24}, {18, 3},  {18, 22}, {18, 24}, {18, 25}, {19, 6},  {19, 27}, {20, 7},  {20, 9},
           {20, 10}, {20, 15}, {20, 20}, {20, 23}, {23, 10}, {23, 17}, {23, 23}, {24, 10}, {24, 17},
           {24, 20}, {24, 26}, {26, 7},  {26, 14}, {26, 23}, {27, 1},  {27, 2},  {27, 3},  {27, 28},
           {28, 1},  {28, 2},  {28, 17}, {28, 22}, {28, 25}, {28, 27}, {28, 28}},
      {3, 9}, {20, 9});
}

// A position early in a game on a board of size 25 (76 stones, the one the player stands on
// included) whose move hint is its first candidate, (3, 1): ascending order settles it in 752
// positions, more than a quick attempt's 640. With a first attempt of 640 too, the hint takes
// 1,363 positions (our reference exact search: 940).
inline BoardState NearMissBoard() {
  return MidGame(
      25, {{1, 10},  {1, 13},  {1, 21},  {1, 22},  {1, 23},  {1, 24},  {2, 5},   {2, 23},  {2, 24},
           {3, 1},   {3, 2},   {3, 20},  {3, 22},  {4, 4},   {4, 7},   {4, 16},  {4, 19},  {4, 20},
           {5, 6},   {5, 12},  {5, 18},  {5, 20},  {6, 1},   {6, 7},   {6, 24},  {7, 1},   {7, 4},
           {7, 9},   {7, 19},  {7, 20},  {7, 21},  {7, 24},  {9, 13},  {9, 20},  {10, 8},  {10, 19},
           {11, 4},  {11, 10}, {11, 18}, {11, 22}, {12, 7},  {12, 9},  {12, 19}, {14, 6},  {14, 8},
           {14, 12}, {14, 23}, {14, 24}, {15, 14}, {15, 18}, {17, 1},  {17, 12}, {17, 20}, {17, 22},
           {18, 8},  {18, 12}, {18, 18}, {20, 7},  {21, 7},  {21, 10}, {21, 14}, {21, 16}, {21, 20},
           {22, 4},  {22, 21}, {23, 2},  {23, 6},  {23, 10}, {23, 14}, {23, 23}, {23, 24}, {24, 1},
           {24, 5},  {24, 14}, {24, 23}, {24, 24}},
      {24, 3}, {24, 1});
}

}  // namespace pebblewalk::testdata
