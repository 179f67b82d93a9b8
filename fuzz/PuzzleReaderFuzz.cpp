/*
 * Passes each fuzzer input to the puzzle check and aborts on a broken rule, so that libFuzzer
 * reports a crash.
 */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PuzzleReaderEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = pebblewalk::CheckPuzzleInput({data, size});
  if (!fault.empty()) {
    std::fprintf(stderr, "puzzle reader check failed: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
