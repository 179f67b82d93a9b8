/*
 * Picks the destination by comparing the name with StandardOutputName; WriteFileReplacing does the
 * file work through `calls`, and its failure becomes ExitBadInput.
 */
#include "cli/OutputFile.h"

#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "puzzles/ReplaceFile.h"

namespace pebblewalk {

int WriteOutput(const std::string& name, std::string_view bytes, std::ostream& out,
                std::ostream& err, FileCalls& calls) {
  if (name == StandardOutputName) {
    out << bytes;
    return ExitDone;
  }
  if (!WriteFileReplacing(name, bytes, calls)) {
    err << name << ": can not create.\n";
    return ExitBadInput;
  }
  return ExitDone;
}

}  // namespace pebblewalk
