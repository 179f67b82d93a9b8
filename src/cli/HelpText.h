#pragma once

#include <string>
#include <string_view>

#include "cli/CommandTable.h"

namespace pebblewalk {

// The usage of every command and what each does, as --help prints it.
std::string UsageText();

// One command's usage line, what it does, and one line for each of its options, as
// "pebblewalk-cli COMMAND --help" prints it.
std::string CommandHelpText(const CliCommand& command);

// The last line of a complaint about the arguments: where to read how they go, for the command
// when one is known (nullptr otherwise).
std::string TryHelpLine(const CliCommand* command);

}  // namespace pebblewalk
