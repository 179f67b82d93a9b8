#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pebblewalk::cli_testing {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or -1 when the program did not exit normally
};

// Where the program's standard output goes.
enum class OutputTarget {
  File,                // a file the test reads back
  Closed,              // no descriptor 1 at all
  Full,                // /dev/full: every write fails for lack of space
  BrokenPipe,          // a pipe nobody reads, with SIGPIPE ignored
  FileUnderSizeLimit,  // a file, with every file the program writes held to FileSizeLimit bytes
};

inline constexpr std::size_t FileSizeLimit = 1000;

// Runs a program (argv[0] is its path) and collects what it wrote and its status.
CliRun RunProgram(const std::vector<std::string>& argv, OutputTarget target = OutputTarget::File);

// Runs the real pebblewalk-cli with these arguments.
CliRun RunCli(const std::vector<std::string>& args, OutputTarget target = OutputTarget::File);

// A fresh folder for one test's files, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes `text` byte for byte and returns the file's path.
  std::string Write(const std::string& name, const std::string& text) const;
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);

// A puzzle file as the game saves it, the stones in the order given.
std::string Puzzle(int size, const std::vector<std::pair<int, int>>& stones);

}  // namespace pebblewalk::cli_testing
