#pragma once

#include <string>

namespace pebblewalk {

// The twenty sample boards of the board selector as puzzle files, so that people who make
// boards have real files to try the command-line tool on.
inline constexpr int SampleBoardCount = 20;

// "sample1.txt" .. "sample20.txt" for slots 0 .. 19.
std::string SampleBoardFileName(int slot);

// The bytes Save writes for the board of `slot` picked in the selector at the start-up size.
std::string SampleBoardFileText(int slot);

}  // namespace pebblewalk
