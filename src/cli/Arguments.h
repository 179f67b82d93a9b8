#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pebblewalk {

enum class CliCommand { Help, Version, Hint, Solve, Check, Generate };

struct CliOptions {
  CliCommand command = CliCommand::Help;
  std::string file;                   // hint, solve, check
  std::optional<double> timeLimit;    // seconds; hint, solve, check
  bool stats = false;                 // hint, solve, check
  bool count = false;                 // check
  std::uint64_t max = 2;              // check --count
  std::int32_t size = 0;              // generate
  std::int32_t stones = 0;            // generate
  std::uint64_t seed = 1;             // generate
  bool unique = false;                // generate
  std::optional<std::string> output;  // generate -o
};

struct ParsedArguments {
  std::optional<CliOptions> options;  // set when the arguments make sense
  std::string error;                  // otherwise, what is wrong with them
};

// The arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string> args);

std::string_view UsageText();

}  // namespace pebblewalk
