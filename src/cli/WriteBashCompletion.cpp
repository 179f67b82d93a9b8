// Writes pebblewalk-cli's bash completion script to the file named by its one argument; run by
// the build, whose install puts the file where bash-completion looks for it.
#include <iostream>
#include <string>

#include "cli/BashCompletion.h"
#include "puzzles/ReplaceFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT\n";
    return 2;
  }
  if (!pebblewalk::WriteFileReplacing(argv[1], pebblewalk::BashCompletionScript())) {
    std::cerr << argv[1] << ": can not create.\n";
    return 1;
  }
  return 0;
}
