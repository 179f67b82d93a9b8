#pragma once

#include <cstdint>

namespace pebblewalk {

// About the most stones for which the unique growth finds a board of `size` within a minute on
// most seeds, from the table of what it reaches (README.md in this folder); a request beyond it
// may still succeed, but the author is told to expect a long wait.
std::int32_t UniqueReach(std::int32_t size);

}  // namespace pebblewalk
