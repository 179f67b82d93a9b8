/*
 * Runs the solver as a child process and talks to it over a socket pair in 32-bit words. Start
 * spawns the program and sends the question first; after that Decide writes a request and waits
 * for its reply, while Exclude only writes. A failed read or write, or an abandon seen by Decide,
 * leads to End, which kills and reaps the child and sets pid_ to 0, so later requests return
 * without waiting. Reaping also updates the process-wide peak and processor time.
 */
#include "solver/sat/SatProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include "solver/sat/ResidentMemory.h"
#include "solver/sat/SatProgramPaths.h"
#include "solver/sat/SatWire.h"

namespace pebblewalk {

namespace {

std::atomic<std::int64_t> largestPeak{0};
std::atomic<std::int64_t> processorMicroseconds{0};

// The longest one wait goes on before stop and abandon are asked again; a reply ends the wait
// early.
constexpr int PollMillis = 5;

bool Runnable(const std::filesystem::path& program) {
  return access(program.c_str(), X_OK) == 0;
}

// Kills the process, waits for it to go, and records its peak.
void KillAndReap(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait, and giving up then would leave a zombie and lose its usage
  // figures.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const auto micros = [](const timeval& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_usec;
  };
  processorMicroseconds += micros(usage.ru_utime) + micros(usage.ru_stime);
  const std::int64_t peak = static_cast<std::int64_t>(usage.ru_maxrss) * 1024;  // KiB on Linux
  std::int64_t seen = largestPeak.load();
  // A failed exchange reloads `seen`, so the loop ends once this peak is stored or another thread
  // has stored one at least as large.
  while (peak > seen && !largestPeak.compare_exchange_weak(seen, peak)) {
  }
}

}  // namespace

std::optional<std::string> SatProcess::Program() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  // The build's own programs (the game, the tool, the tests and benchmarks) use the solver the
  // same build made; an installed one is looked for only beside an installed program.
  const std::string_view buildTree = sat_program::BuildTree;
  const std::string selfText = self.string();
  // The separator check keeps a tree /a/build from matching /a/build2/game; the size check comes
  // first so that the index is valid.
  if (selfText.size() > buildTree.size() && selfText.compare(0, buildTree.size(), buildTree) == 0 &&
      selfText[buildTree.size()] == '/') {
    if (Runnable(sat_program::InBuildTree)) return std::string(sat_program::InBuildTree);
    return std::nullopt;
  }
  // Two levels up from the program: /usr/bin/game leads to /usr/libexec/pebblewalk/pebblewalk-sat.
  const std::filesystem::path installed =
      self.parent_path().parent_path() / "libexec" / "pebblewalk" / "pebblewalk-sat";
  if (Runnable(installed)) return installed.string();
  return std::nullopt;
}

std::unique_ptr<SatProcess> SatProcess::Start(const WalkQuestion& question,
                                              std::function<bool()> stop,
                                              std::function<bool()> abandon,
                                              const std::optional<std::string>& program) {
  if (!program) return nullptr;
  int ends[2];
  // Both ends close on exec, so programs spawned elsewhere don't inherit them; the copies dup2
  // makes at 0 and 1 lack the flag and stay open in the solver.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  // The solver's end becomes its standard input and output; nothing else of this process, and
  // none of its environment, goes with it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, sat_wire::StopSignal());  // until the solver's handler is in place
  posix_spawnattr_setsigmask(&attributes, &blocked);
  // An ignored signal stays ignored in a spawned program, so these two go back to their default
  // action.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, sat_wire::StopSignal());
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string path = *program;
  char* arguments[] = {path.data(), nullptr};
  char* environment[] = {nullptr};
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environment);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy left open, a read on ends[0] would never see end of file after the solver died.
  close(ends[1]);
  if (spawned != 0) {
    close(ends[0]);
    return nullptr;
  }
  std::unique_ptr<SatProcess> process(
      new SatProcess(pid, ends[0], std::move(stop), std::move(abandon)));
  // A failed Send has already ended the child; destroying `process` then closes the socket.
  if (!process->Send(sat_wire::EncodeQuestion(question))) return nullptr;
  return process;
}

SatProcess::SatProcess(pid_t pid, int socket, std::function<bool()> stop,
                       std::function<bool()> abandon)
    : pid_(pid), socket_(socket), stop_(std::move(stop)), abandon_(std::move(abandon)) {}

SatProcess::~SatProcess() {
  End();
  close(socket_);
}

void SatProcess::End() {
  // Makes a second call harmless, and keeps pid 0 away from kill, where it would mean this whole
  // process group.
  if (pid_ <= 0) return;
  KillAndReap(pid_);
  pid_ = 0;
}

bool SatProcess::Send(std::vector<std::int32_t> words) {
  if (pid_ <= 0) return false;
  if (sat_wire::WriteAll(socket_, words)) return true;
  End();
  return false;
}

SatProcess::Verdict SatProcess::Decide(std::size_t candidate) {
  walk_.clear();
  if (pid_ > 0 && abandon_()) End();
  ++decided_;
  if (!Send({static_cast<std::int32_t>(sat_wire::Request::Decide),
             static_cast<std::int32_t>(candidate)}))
    return Verdict::Stopped;
  bool stopSent = false;
  for (;;) {
    pollfd ready{socket_, POLLIN, 0};
    const int polled = poll(&ready, 1, PollMillis);
    // A hang-up also counts as ready; the read below then fails and the process is ended.
    if (polled > 0) break;
    if ((polled < 0 && errno != EINTR) || abandon_()) {
      End();
      return Verdict::Stopped;
    }
    // Sent once per request, and the wait goes on: the reply must still be read, or the next
    // Decide would take it for its own. A solver that finishes first can still answer Refuted or
    // Walk here.
    if (!stopSent && stop_()) {
      // The signal carries the request's number, so a stop for request 3 that arrives late can be
      // told from one for request 4.
      sigqueue(pid_, sat_wire::StopSignal(), sigval{.sival_int = decided_});
      stopSent = true;
    }
  }
  const std::optional<std::int32_t> reply = sat_wire::ReadInt(socket_);
  if (reply == static_cast<std::int32_t>(sat_wire::Reply::Refuted)) return Verdict::Refuted;
  if (reply == static_cast<std::int32_t>(sat_wire::Reply::Stopped)) return Verdict::Stopped;
  if (reply == static_cast<std::int32_t>(sat_wire::Reply::Walk)) {
    if (std::optional<std::vector<Coord>> walk = sat_wire::ReadWalk(socket_)) {
      walk_ = std::move(*walk);
      return Verdict::Walk;
    }
  }
  End();  // gone, or saying what it should not
  return Verdict::Stopped;
}

// No reply is awaited. The socket keeps order, so the solver reads this before any later Decide; a
// failed write shows only through Alive.
void SatProcess::Exclude(std::size_t candidate) {
  Send({static_cast<std::int32_t>(sat_wire::Request::Exclude),
        static_cast<std::int32_t>(candidate)});
}

std::int64_t SatProcess::ResidentBytes() const {
  return pid_ > 0 ? ResidentBytesOf(pid_) : 0;
}

std::int64_t SatProcess::LargestPeakBytes() {
  return largestPeak.load();
}

double SatProcess::ProcessorSeconds() {
  return static_cast<double>(processorMicroseconds.load()) * 1e-6;
}

void SatProcess::ResetMeasures() {
  largestPeak = 0;
  processorMicroseconds = 0;
}

}  // namespace pebblewalk
