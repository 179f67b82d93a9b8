#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardState.h"
#include "making/book/BookPlan.h"
#include "print/Paper.h"

namespace pebblewalk {

struct CliCommand;

// What the command line asks for: the usage, the version, or one command of the table.
enum class CliRequest { Help, Version, Command };

// Every option any command takes; each command reads the ones it lists.
// The name -o takes for standard output, as other tools that write files do.
inline constexpr std::string_view StandardOutputName = "-";

struct CliOptions {
  CliRequest request = CliRequest::Help;
  const CliCommand* command = nullptr;       // set for CliRequest::Command
  std::set<std::string, std::less<>> given;  // the names of the options on the command line

  std::string file;                 // hint, solve, check, render
  std::optional<double> timeLimit;  // seconds; hint, solve, check, generate, render --solution
  bool stats = false;               // hint, solve, check
  bool json = false;                // hint, solve, check: one JSON object, not text
  std::optional<std::vector<Coord>> moves;  // hint, solve: the start, then each move
  std::optional<Coord> atPrevious;          // hint, solve --at: -1 -1 before the first move
  std::optional<Coord> atCurrent;           // hint, solve --at
  bool count = false;                       // check
  std::uint64_t max = 2;                    // check --count
  bool measure = false;                     // check
  std::int32_t size = 0;                    // generate
  std::int32_t stones = 0;                  // generate
  std::uint64_t seed = 1;                   // generate, book
  bool unique = false;                      // generate
  std::optional<std::string> output;  // generate, mend, render, book -o (StandardOutputName too)
  std::optional<int> scale;           // render --scale, for a PNG
  bool solution = false;              // render --solution, drawn on the SVG or PNG
  std::optional<std::string> format;  // render --format, else the output's extension
  int puzzles = DefaultBookPuzzles;   // book
  std::optional<Paper> paper = Paper::A4;  // book --paper; none for a name no paper has
  int progressColumns = 0;  // the width of the terminal on standard error; 0: none, no progress

  bool Given(std::string_view name) const { return given.contains(name); }
};

}  // namespace pebblewalk
