#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace pebblewalk {

// mend: changes of one stone (or two) after which a board with two or more ways has one.
int RunMend(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pebblewalk
