#pragma once

#include <string>

namespace pebblewalk {

// A bash completion script for pebblewalk-cli, made from the command and option tables, so
// that it offers exactly what the parser takes and --help lists: the commands, each command's
// options, the values of an option that takes one of a fixed set, and file names where a file
// is asked for.
std::string BashCompletionScript();

}  // namespace pebblewalk
