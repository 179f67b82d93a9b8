#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "cli/Arguments.h"
#include "cli/CliOptions.h"

namespace pebblewalk {

// Exit statuses shared by every command.
inline constexpr int ExitDone = 0;
inline constexpr int ExitUnsolvable = 1;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitStopped = 3;

// Each command writes its result to `out` and complaints and --stats to `err`, and returns the
// exit status.
int RunHint(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunSolve(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);
int RunGenerate(const CliOptions& options, std::ostream& out, std::ostream& err);

// Parses the arguments after the program name and runs the command. `errColumns`, the width of
// the terminal `err` writes to (0 when it is none), lets long work draw a progress line there.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           int errColumns = 0);

}  // namespace pebblewalk
