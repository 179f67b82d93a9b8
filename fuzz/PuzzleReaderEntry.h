#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pebblewalk {

// Reads `bytes` as a puzzle file, loads it onto the start-up board and saves it back, checking
// the reader against formatted `>>` extraction and the loaded board against what was read.
// Returns a description of the first broken rule, or an empty text when every rule holds.
// Shared by the fuzzer and by the test that replays its seed corpus.
std::string CheckPuzzleInput(std::span<const std::uint8_t> bytes);

}  // namespace pebblewalk
