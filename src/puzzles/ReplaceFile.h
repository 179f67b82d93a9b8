#pragma once

#include <string>
#include <string_view>

namespace pebblewalk {

// Writes `bytes` to the file `name`, creating it or replacing what is there. The bytes go to a
// new file in the same folder first, and only a complete, flushed and closed copy is renamed
// over the target, so a failure never leaves a cut-off file nor destroys the old one.
// A replaced file keeps its permissions; a new one gets those of any newly created file.
// Returns false, leaving no temporary file behind, when any step fails.
bool WriteFileReplacing(const std::string& name, std::string_view bytes);

}  // namespace pebblewalk
