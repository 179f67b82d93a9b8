#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "puzzles/FileCalls.h"

namespace pebblewalk {

// Puts what a command made where -o names: on `out` for StandardOutputName, else into the file,
// written the way the game saves (complete and flushed to the disk, or not at all). Returns the
// exit status; a file that cannot be written is reported on `err` in one line.
int WriteOutput(const std::string& name, std::string_view bytes, std::ostream& out,
                std::ostream& err, FileCalls& calls = SystemFileCalls());

}  // namespace pebblewalk
