#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "solver/sat/SatEncoding.h"
#include "solver/sat/SatSolver.h"

namespace pebblewalk {

// The SAT solver of one hint, in a process of its own (the pebblewalk-sat program), asked the
// same things as a SatSolver in this process would be.
//
// A solver in a thread of this process cannot be stopped at once: between two polls it can work
// for about a hundred milliseconds on the largest boards, and freeing its clauses takes as long
// again. A process is killed instead, and the system takes back its memory in one piece; what
// the solver holds is also never this process's memory to hand back.
class SatProcess {
 public:
  using Verdict = SatSolver::Verdict;

  // Starts the solver on `question`. `stop` ends the request in hand but keeps what the solver
  // has learned; `abandon` ends the solver for good. Both are polled every few milliseconds
  // while a request waits. None when the program is not there or cannot be started: the caller
  // then solves in its own process.
  static std::unique_ptr<SatProcess> Start(const WalkQuestion& question, std::function<bool()> stop,
                                           std::function<bool()> abandon,
                                           const std::optional<std::string>& program = Program());
  ~SatProcess();
  SatProcess(const SatProcess&) = delete;
  SatProcess& operator=(const SatProcess&) = delete;

  // As SatSolver's; Stopped also when the process has ended (see Alive).
  Verdict Decide(std::size_t candidate);
  const std::vector<Coord>& Walk() const { return walk_; }
  void Exclude(std::size_t candidate);

  // False once the process was abandoned, or ended or failed on its own.
  bool Alive() const { return pid_ > 0; }
  // What the process holds in RAM now, in bytes; 0 once it has ended.
  std::int64_t ResidentBytes() const;

  // Where the solver program is: beside an installed Pebblewalk under
  // ../libexec/pebblewalk/, or where the build put it for the build's own programs.
  static std::optional<std::string> Program();
  // For measurements, since the last reset: the most any ended solver process held, and the
  // processor time of all of them.
  static std::int64_t LargestPeakBytes();
  static double ProcessorSeconds();
  static void ResetMeasures();

 private:
  SatProcess(pid_t pid, int socket, std::function<bool()> stop, std::function<bool()> abandon);
  bool Send(std::vector<std::int32_t> words);
  void End();

  pid_t pid_;
  int socket_;
  std::function<bool()> stop_;
  std::function<bool()> abandon_;
  std::vector<Coord> walk_;
  int decided_ = 0;  // Decide requests so far, as the process counts them
};

}  // namespace pebblewalk
