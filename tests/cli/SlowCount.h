#pragma once

#include <utility>
#include <vector>

namespace pebblewalk::cli_testing {

// A board of size 20 whose start the hint finds at once, while counting the ways to clear it
// meets no way for seconds: a count stopped by a short time limit has found none of its own.
inline std::vector<std::pair<int, int>> SlowCountStones() {
  return {{1, 1},   {1, 2},   {1, 4},   {1, 5},   {1, 6},   {1, 10},  {1, 11},  {1, 14},  {1, 15},
          {1, 17},  {1, 18},  {2, 1},   {2, 7},   {2, 10},  {2, 11},  {2, 12},  {2, 14},  {3, 1},
          {3, 2},   {3, 3},   {3, 4},   {3, 6},   {3, 8},   {3, 14},  {3, 16},  {4, 7},   {4, 11},
          {4, 18},  {4, 19},  {5, 1},   {5, 11},  {5, 15},  {5, 17},  {5, 19},  {6, 3},   {6, 4},
          {6, 14},  {6, 15},  {6, 19},  {7, 1},   {7, 2},   {7, 3},   {7, 5},   {7, 6},   {7, 11},
          {7, 16},  {7, 17},  {7, 18},  {8, 3},   {8, 5},   {8, 6},   {8, 8},   {8, 14},  {8, 17},
          {8, 18},  {10, 15}, {10, 17}, {11, 4},  {11, 5},  {12, 9},  {12, 11}, {13, 11}, {13, 12},
          {15, 12}, {15, 14}, {15, 17}, {16, 9},  {16, 10}, {16, 13}, {16, 16}, {16, 17}, {16, 19},
          {17, 11}, {17, 13}, {17, 16}, {18, 10}, {18, 11}, {18, 19}, {19, 11}, {19, 13}};
}

}  // namespace pebblewalk::cli_testing
