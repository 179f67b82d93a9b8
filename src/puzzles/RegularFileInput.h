#pragma once

#include <istream>
#include <memory>
#include <string>

namespace pebblewalk {

// Opens `name` for reading when it is a regular file, without ever waiting: a FIFO with no
// writer, a device, a socket or a folder is refused at once, as is a name that cannot be
// opened. nullptr when refused.
std::unique_ptr<std::istream> OpenRegularFileForReading(const std::string& name);

}  // namespace pebblewalk
