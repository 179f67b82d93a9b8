#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "solver/hint/SatSide.h"

namespace {

// The width of the terminal on `descriptor`; 0 when it is no terminal. A terminal that does not
// tell its width is taken to be the classic 80 columns.
int TerminalColumns(int descriptor) {
  if (isatty(descriptor) == 0) return 0;
  winsize size{};
  if (ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) then fails and is reported like any other
  // failed write, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  pebblewalk::DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  // On a terminal each line shows as it is written, as check's first lines do before a long
  // search.
  if (isatty(STDOUT_FILENO) != 0) out << std::unitbuf;
  const int status = pebblewalk::RunCli(args, out, std::cerr, TerminalColumns(STDERR_FILENO));
  // A search stopped by --time-limit leaves its SAT side ending its solver's process; let it
  // reap the process rather than leave it to the system once this one is gone.
  pebblewalk::SatSide::WaitForThreads();
  return pebblewalk::FinishStandardOutput(standardOutput, std::cerr) ? status
                                                                     : pebblewalk::ExitBadInput;
}
