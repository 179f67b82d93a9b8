#pragma once

#include <string>
#include <vector>

namespace pebblewalk::cli_testing {

// The lines of a manual page's SYNOPSIS section as a reader sees them: font macros and escapes
// turned into plain text, one entry per line break (.br), white space collapsed to one blank.
std::vector<std::string> ManSynopsis(const std::string& roff);

// The same for a usage text: the lines before its first empty line, without the "usage:" lead.
std::vector<std::string> UsageSynopsis(const std::string& usage);

}  // namespace pebblewalk::cli_testing
