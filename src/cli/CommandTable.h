#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliOptions.h"

namespace pebblewalk {

// One option as a command takes it. What follows it on the command line, if anything, is the
// option table's business; how the command's help names it and what it does here is this.
struct CommandOption {
  std::string_view name;
  std::string_view value = {};  // the name of its value in the help ("N", "FILE"); "" for a switch
  std::string_view help = {};   // its one line in the command's --help
  std::string_view needs = {};  // an option it goes with, if any ("--max" goes with "--count")
};

// One command of pebblewalk-cli. A new command is one entry of the table plus its run function;
// the parser, the usage and help texts, the shell completion and the dispatch all come from the
// table.
struct CliCommand {
  std::string_view name;
  std::string_view arguments;          // the usage line after the name, as the synopsis shows it
  std::string_view summary;            // the usage text's description; lines split by '\n'
  std::vector<CommandOption> options;  // the options it takes, in the order its help lists them
  bool takesFile = true;               // exactly one FILE operand, or none at all
  // Checks the options as a whole once they are all read; returns what is wrong, or "".
  std::string (*validate)(const CliOptions&) = nullptr;
  // Writes the result to `out`, complaints and --stats to `err`; returns the exit status.
  int (*run)(const CliOptions&, std::ostream& out, std::ostream& err) = nullptr;
};

// Every command, in the order the usage lists them.
std::span<const CliCommand> CliCommands();

// The command of that name, or nullptr.
const CliCommand* FindCliCommand(std::string_view name);

// The command's option of that name, or nullptr when the command does not take it.
const CommandOption* FindCommandOption(const CliCommand& command, std::string_view name);

}  // namespace pebblewalk
