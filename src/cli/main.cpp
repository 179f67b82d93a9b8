#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const int status = pebblewalk::RunCli(args, std::cout, std::cerr);
  std::cout.flush();
  return std::cout ? status : pebblewalk::ExitBadInput;
}
