#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblewalk::cli_testing {

// The lines of a manual page's SYNOPSIS section as a reader sees them: font macros and escapes
// turned into plain text, one entry per line break (.br), white space collapsed to one blank.
std::vector<std::string> ManSynopsis(const std::string& roff);

// The arguments of a macro line after the macro's name (".BR a \"b c\"" gives a and b c): split at
// blanks, a double-quoted argument kept whole, an escaped blank kept in its argument.
std::vector<std::string> MacroArguments(std::string_view line);

// The plain text of the tag of every .TP item of a manual page, such as "--max N".
std::vector<std::string> ManItemTags(const std::string& roff);

// The options a usage line names: "[--count [--max N]]" gives "--count" and "--max".
std::vector<std::string> SynopsisOptions(const std::string& line);

// The options a command's --help lists, one a line, in its order: the first word of each line
// that starts with blanks and a dash.
std::vector<std::string> HelpOptions(const std::string& help);

// The same for a usage text: the lines before its first empty line, without the "usage:" lead.
std::vector<std::string> UsageSynopsis(const std::string& usage);

}  // namespace pebblewalk::cli_testing
