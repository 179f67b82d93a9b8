/*
 * Runs a program as a child process, captures its output and exit status, and can make its
 * standard output fail in a chosen way. RunCli puts the tool's path in front of the arguments and
 * hands over to RunProgram, which prepares the child's descriptors, spawns it, waits and reads the
 * captured files back. Some targets work by changing a signal setting or a resource limit of the
 * test process for the child to inherit. These settings are process-wide, so such runs must not
 * overlap with other work that depends on them.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace pebblewalk::cli_testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pebblewalk-cli-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the final
  // name is known only after the call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps remove_all from reporting a failure by exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  const std::string path = Path(name);
  // The temporary stream closes at the end of this statement, so the text is flushed before the
  // path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string ReadFile(const std::string& path) {
  // A file that can't be opened yields an empty string, not an error. RunProgram relies on this
  // for targets that never create the stdout file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// Ignores SIGPIPE while it lives: a spawned program inherits an ignored signal.
class IgnoredBrokenPipe {
 public:
  // With the signal ignored, a write to the broken pipe returns an error the program can report;
  // otherwise the signal would kill it and the status would be -1.
  IgnoredBrokenPipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~IgnoredBrokenPipe() { std::signal(SIGPIPE, previous_); }
  IgnoredBrokenPipe(const IgnoredBrokenPipe&) = delete;
  IgnoredBrokenPipe& operator=(const IgnoredBrokenPipe&) = delete;

 private:
  void (*previous_)(int);
};

// Holds files to FileSizeLimit bytes while it lives: a spawned program inherits the limit.
class LoweredFileSizeLimit {
 public:
  LoweredFileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    lowered.rlim_cur = FileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~LoweredFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
  LoweredFileSizeLimit(const LoweredFileSizeLimit&) = delete;
  LoweredFileSizeLimit& operator=(const LoweredFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
};

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, OutputTarget target) {
  std::vector<std::string> argv{PEBBLEWALK_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, target);
}

CliRun RunProgram(const std::vector<std::string>& program, OutputTarget target) {
  // Output goes to files rather than pipes, so a large output on one stream can never block
  // the program while the test waits on the other.
  const TempDir capture;
  const std::string outPath = capture.Path("stdout");
  const std::string errPath = capture.Path("stderr");

  // The spawn call wants mutable, null-terminated strings, hence the copy. The pointers refer into
  // argv, which must not change until the program has been spawned.
  std::vector<std::string> argv = program;
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  std::optional<IgnoredBrokenPipe> ignored;
  std::optional<LoweredFileSizeLimit> limited;
  int pipeEnds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that reads standard input meets the end of file at once instead of waiting on the
  // terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  switch (target) {
    case OutputTarget::FileUnderSizeLimit:
      limited.emplace();
      [[fallthrough]];
    case OutputTarget::File:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case OutputTarget::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
    case OutputTarget::Full:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case OutputTarget::BrokenPipe:
      // Close-on-exec keeps the original pipe descriptors out of the program; the duplicate made
      // on descriptor 1 doesn't carry the flag and stays open.
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
      close(pipeEnds[0]);  // no reader, ever
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
      ignored.emplace();
      break;
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy of the limit by now, so the test process gets its old one back
  // before doing anything else.
  limited.reset();
  if (pipeEnds[1] != -1) close(pipeEnds[1]);
  // posix_spawnp returns its error instead of setting errno. Cleanup comes before this check so
  // that a failed start releases its resources too.
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int wait = 0;
  // Retries only when a signal interrupted the wait.
  while (waitpid(pid, &wait, 0) < 0 && errno == EINTR) {
  }
  CliRun run;
  // The child has ended, so both files are complete; the capture folder is removed when this
  // function returns.
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  return run;
}

std::string Puzzle(int size, const std::vector<std::pair<int, int>>& stones) {
  std::string text = std::to_string(size) + "\r\n" + std::to_string(stones.size()) + "\r\n";
  for (const auto& [x, y] : stones) text += std::to_string(x) + " " + std::to_string(y) + "\r\n";
  return text;
}

}  // namespace pebblewalk::cli_testing
