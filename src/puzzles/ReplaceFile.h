#pragma once

#include <string>
#include <string_view>

namespace pebblewalk {

// Writes `bytes` to the file `name`, creating it or replacing what is there, and returns
// whether every byte arrived. A symbolic link is followed to the file it names, which is
// created when missing.
//
// A regular file with a single name, or a name with no file yet, is replaced through a new
// file in the same folder that is renamed over the target only once it is complete, so a
// failure never leaves a cut-off file nor destroys the old one. The new file takes over the
// old one's owner, group and mode; a brand new file gets those of any newly created file.
// Everything else is written into, as a plain open for writing does: a FIFO (refused at once
// when nobody reads it), a device, a file with other hard links, a file the folder would not
// let us replace or whose owner we could not keep. No temporary file is ever left behind.
//
// Sets the process to ignore SIGXFSZ, so that a write past the file-size limit fails here
// instead of ending the program.
bool WriteFileReplacing(const std::string& name, std::string_view bytes);

}  // namespace pebblewalk
