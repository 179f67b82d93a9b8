#pragma once

#include <iosfwd>

#include "cli/CliOptions.h"

namespace pebblewalk {

// render FILE -o OUT.png|OUT.svg: the board as the game shows it right after Open, as a PNG
// drawn by the window's own drawing code or as an SVG for print, optionally with the hint walk
// drawn over either from one description of its shapes. "-o -" writes to `out`; complaints go to
// `err` as one line.
int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pebblewalk
