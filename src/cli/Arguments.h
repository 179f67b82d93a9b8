#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/CliOptions.h"

namespace pebblewalk {

struct ParsedArguments {
  std::optional<CliOptions> options;    // set when the arguments make sense
  std::string error;                    // otherwise, what is wrong with them
  const CliCommand* command = nullptr;  // the command named first, when there is one
};

// The arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string> args);

}  // namespace pebblewalk
