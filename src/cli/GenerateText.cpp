/*
 * Words the progress and failure lines of `generate`. Both go through Tried, so the number of
 * attempts and the highest stone count read the same while the work runs and after it fails.
 */
#include "cli/GenerateText.h"

#include "cli/ResultText.h"

namespace pebblewalk {

namespace {

// Example: 3 attempts, 12 of 12 stones and `unique` set give "3 attempts, the longest reached 12
// of 12 stones, none with one way".
std::string Tried(const GenerateReport& report, int stones, bool unique) {
  std::string text = std::to_string(report.attempts) +
                     (report.attempts == 1 ? " attempt" : " attempts") + ", the longest reached " +
                     std::to_string(report.mostStones) + " of " + std::to_string(stones) +
                     " stones";
  // A board that got all its stones was still turned down: no way at all, or more than one.
  if (report.mostStones >= stones) text += unique ? ", none with one way" : ", none clearable";
  return text;
}

}  // namespace

std::string GenerateProgressText(const GenerateReport& report, int stones, bool unique) {
  return "generate: " + Tried(report, stones, unique);
}

std::string GenerateFailureText(const GenerateRequest& request, const GenerateReport& report) {
  // A stopped run is worded apart, since its effort was cut short.
  if (report.stopped)
    return std::string(StoppedText) + " after " + Tried(report, request.stones, request.unique);
  return "no " + std::string(request.unique ? "uniquely " : "") + "clearable board of size " +
         std::to_string(request.size) + " with " + std::to_string(request.stones) +
         " stones found in " + Tried(report, request.stones, request.unique);
}

}  // namespace pebblewalk
