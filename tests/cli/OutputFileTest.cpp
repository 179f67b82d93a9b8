#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "cli/OutputFile.h"
#include "support/RecordingFileCalls.h"

namespace pebblewalk {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// generate -o and render -o: a file whose bytes the disk does not confirm is a file that could
// not be written, with the tool's status for it, and the old file is kept whole.
TEST(WriteOutput, FailedFlushIsACreateFailure) {
  const fs::path dir =
      fs::temp_directory_path() / ("pebblewalk-output-" + std::to_string(std::random_device()()));
  fs::create_directories(dir);
  const std::string name = (dir / "board.txt").string();
  std::ofstream(name, std::ios::binary) << "old";
  testing_support::RecordingFileCalls calls;
  calls.failFsyncOf = "temp";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(WriteOutput(name, "new", out, err, calls), 2);
  EXPECT_EQ(err.str(), name + ": can not create.\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Contents(name), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pebblewalk
