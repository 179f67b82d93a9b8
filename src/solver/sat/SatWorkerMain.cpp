// The solver process of a hint: reads one question on standard input (a stream socket shared
// with the hint), then answers the hint's requests until the socket closes. Standard output is
// the same socket.
//
// The hint ends a request early with a signal, which keeps what the solver has learned for the
// next candidate; it ends the whole process with SIGKILL, which is what makes a cancelled hint's
// solver stop at once: the solver alone can go a hundred milliseconds between two polls, and
// freeing its clauses takes as long again.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <vector>

#include "solver/sat/SatSolver.h"
#include "solver/sat/SatWire.h"

namespace {

// The number of the latest Decide request the hint wants stopped.
volatile std::sig_atomic_t stopThrough = 0;

extern "C" void OnStopRequest(int, siginfo_t* info, void*) {
  const int request = info->si_value.sival_int;
  if (request > stopThrough) stopThrough = request;
}

int Serve() {
  using namespace pebblewalk;
  constexpr int In = 0;
  constexpr int Out = 1;
  const std::optional<WalkQuestion> question = sat_wire::ReadQuestion(In);
  if (!question) return 2;
  const std::size_t candidates = question->openings.size();
  int decided = 0;  // Decide requests so far
  // A stop only ever concerns a Decide request: building the clauses, which serve every
  // candidate, is never stopped (only killing the process ends it early).
  SatSolver solver(*question, [&decided] { return decided > 0 && stopThrough >= decided; });
  for (;;) {
    const std::optional<std::int32_t> request = sat_wire::ReadInt(In);
    const std::optional<std::int32_t> candidate = request ? sat_wire::ReadInt(In) : std::nullopt;
    if (!candidate) return 0;  // the hint is over
    if (*candidate < 0 || static_cast<std::size_t>(*candidate) >= candidates) return 2;
    const auto k = static_cast<std::size_t>(*candidate);
    const bool decide = *request == static_cast<std::int32_t>(sat_wire::Request::Decide);
    if (!decide && *request != static_cast<std::int32_t>(sat_wire::Request::Exclude)) return 2;
    if (!decide) {
      solver.Exclude(k);
      continue;
    }
    ++decided;
    std::vector<std::int32_t> reply;
    switch (solver.Decide(k)) {
      case SatSolver::Verdict::Refuted:
        reply = {static_cast<std::int32_t>(sat_wire::Reply::Refuted)};
        break;
      case SatSolver::Verdict::Walk:
        reply = sat_wire::EncodeWalk(solver.Walk());
        break;
      case SatSolver::Verdict::Stopped:
        reply = {static_cast<std::int32_t>(sat_wire::Reply::Stopped)};
        break;
    }
    if (!sat_wire::WriteAll(Out, reply)) return 0;
  }
}

}  // namespace

int main() {
  // Should the program that asked go away without a word, so does its solver.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  struct sigaction action {};
  action.sa_sigaction = OnStopRequest;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(pebblewalk::sat_wire::StopSignal(), &action, nullptr);
  // The hint starts this process with the stop signal blocked, so that a stop sent before the
  // handler was in place waits for it instead of ending the process.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, pebblewalk::sat_wire::StopSignal());
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  try {
    return Serve();
  } catch (const std::bad_alloc&) {
    return 3;
  } catch (const std::exception&) {
    return 2;
  }
}
