#pragma once

#include <string>

#include "making/generate/Generate.h"

namespace pebblewalk {

// The progress line's text while `generate` works towards `stones` stones.
std::string GenerateProgressText(const GenerateReport& report, int stones, bool unique);

// The one line `generate` ends with when it made no board: stopped by the time limit, or its
// effort spent; what it tried either way.
std::string GenerateFailureText(const GenerateRequest& request, const GenerateReport& report);

}  // namespace pebblewalk
