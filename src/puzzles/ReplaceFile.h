#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "puzzles/FileCalls.h"

namespace pebblewalk {

// Writes `bytes` to the file `name`, creating it or replacing what is there, and returns
// whether every byte reached the disk. A symbolic link is followed to the file it names, which
// is created when missing.
//
// What to do is decided from the file that opening the name reaches, not from an earlier look
// at the name, so that nothing swapped in between is taken for something else. A regular file
// with a single name, or a name with no file yet, is replaced through a new file in the same
// folder: written, flushed to the disk, and only then renamed over the target; the folder is
// flushed after the rename, so that the new name survives a power cut too. A failure up to the
// rename never leaves a cut-off file nor destroys the old one. A folder whose flush fails
// fails the save after the rename: the new file is in place, but the disk may still lose it.
// A folder we may write but not read cannot be opened to be flushed, and is left unflushed.
// The new file takes over the old one's owner, group and mode; a brand new file gets those of
// any newly created file. Everything else is written into, as a plain open for writing does,
// and flushed when it is a file on a disk: a FIFO (refused at once when nobody reads it), a
// device, a file with other hard links, a file the folder would not let us replace or whose
// owner we could not keep. No temporary file is ever left behind.
//
// Sets the process to ignore SIGXFSZ, so that a write past the file-size limit fails here
// instead of ending the program.
bool WriteFileReplacing(const std::string& name, std::string_view bytes,
                        FileCalls& calls = SystemFileCalls());

// Flushes the folder's list of names to the disk, so that a rename in it is not lost; an empty
// path is the current folder. A folder we may write but not read cannot be opened for that, and
// is left to the system (true): refusing every save there would help nobody, and the files' own
// contents are on the disk already.
bool FlushFolder(const std::filesystem::path& folder, FileCalls& calls = SystemFileCalls());

}  // namespace pebblewalk
