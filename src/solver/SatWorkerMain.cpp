// The solver process of a hint: reads one question on standard input (a stream socket shared
// with the hint), then answers the hint's requests until the socket closes. Standard output is
// the same socket.
//
// The hint ends a request early with SIGUSR1, which keeps what the solver has learned for the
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

#include "solver/SatRefuter.h"
#include "solver/SatWire.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void OnStopRequest(int) {
  stopRequested = 1;
}

int Serve() {
  using namespace pebblewalk;
  constexpr int In = 0;
  constexpr int Out = 1;
  const std::optional<WalkQuestion> question = sat_wire::ReadQuestion(In);
  if (!question) return 2;
  const std::size_t candidates = question->openings.size();
  // Built at the first request, so that a stop meant for the request that follows is not lost
  // while the clauses are built; building itself is never stopped: the clauses serve every
  // candidate, and only killing the process ends it early.
  std::optional<SatRefuter> refuter;
  bool building = false;
  for (;;) {
    const std::optional<std::int32_t> request = sat_wire::ReadInt(In);
    const std::optional<std::int32_t> candidate = request ? sat_wire::ReadInt(In) : std::nullopt;
    if (!candidate) return 0;  // the hint is over
    if (*candidate < 0 || static_cast<std::size_t>(*candidate) >= candidates) return 2;
    const auto k = static_cast<std::size_t>(*candidate);
    const bool decide = *request == static_cast<std::int32_t>(sat_wire::Request::Decide);
    if (!decide && *request != static_cast<std::int32_t>(sat_wire::Request::Exclude)) return 2;
    // A stop meant for the previous request may have come after its answer went out; the hint
    // sends one only while it waits for an answer, so by now it has arrived.
    if (decide) stopRequested = 0;
    if (!refuter) {
      building = true;
      refuter.emplace(*question, [&building] { return !building && stopRequested != 0; });
      building = false;
    }
    if (!decide) {
      refuter->Exclude(k);
      continue;
    }
    std::vector<std::int32_t> reply;
    switch (refuter->Decide(k)) {
      case SatRefuter::Verdict::Refuted:
        reply = {static_cast<std::int32_t>(sat_wire::Reply::Refuted)};
        break;
      case SatRefuter::Verdict::Walk:
        reply = sat_wire::EncodeWalk(refuter->Walk());
        break;
      case SatRefuter::Verdict::Stopped:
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
  action.sa_handler = OnStopRequest;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
  // The hint starts this process with the stop signal blocked, so that a stop sent before the
  // handler was in place waits for it instead of ending the process.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGUSR1);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  try {
    return Serve();
  } catch (const std::bad_alloc&) {
    return 3;
  } catch (const std::exception&) {
    return 2;
  }
}
