#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"

namespace pebblewalk {

// One command of pebblewalk-cli. A new command is one entry of the table plus its run function;
// the parser, the usage text and the dispatch all come from the table.
struct CliCommand {
  std::string_view name;
  std::string_view arguments;             // the usage line after the name, as the synopsis shows it
  std::string_view summary;               // the usage text's description; lines split by '\n'
  std::vector<std::string_view> options;  // the options it takes, by name
  bool takesFile = true;                  // exactly one FILE operand, or none at all
  // Checks the options as a whole once they are all read; returns what is wrong, or "".
  std::string (*validate)(const CliOptions&) = nullptr;
  // Writes the result to `out`, complaints and --stats to `err`; returns the exit status.
  int (*run)(const CliOptions&, std::ostream& out, std::ostream& err) = nullptr;
};

// Every command, in the order the usage lists them.
std::span<const CliCommand> CliCommands();

// The command of that name, or nullptr.
const CliCommand* FindCliCommand(std::string_view name);

}  // namespace pebblewalk
