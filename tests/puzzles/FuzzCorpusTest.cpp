#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "CorpusDir.h"
#include "PuzzleReaderEntry.h"

namespace pebblewalk {
namespace {

// Every seed of the reader's fuzzer passes the fuzzer's own checks on every test run.
TEST(FuzzCorpus, EverySeedPassesReaderChecks) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::PuzzleReaderCorpusDir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(CheckPuzzleInput(bytes), "") << entry.path().filename();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no seeds found in " << test::PuzzleReaderCorpusDir;
}

}  // namespace
}  // namespace pebblewalk
