#include "cli/GenerateText.h"

#include "cli/ResultText.h"

namespace pebblewalk {

namespace {

std::string Tried(const GenerateReport& report, int stones) {
  return std::to_string(report.attempts) + (report.attempts == 1 ? " attempt" : " attempts") +
         ", the longest reached " + std::to_string(report.mostStones) + " of " +
         std::to_string(stones) + " stones";
}

}  // namespace

std::string GenerateProgressText(const GenerateReport& report, int stones) {
  return "generate: " + Tried(report, stones);
}

std::string GenerateFailureText(const GenerateRequest& request, const GenerateReport& report) {
  if (report.stopped) return std::string(StoppedText) + " after " + Tried(report, request.stones);
  return "no " + std::string(request.unique ? "uniquely " : "") + "clearable board of size " +
         std::to_string(request.size) + " with " + std::to_string(request.stones) +
         " stones found in " + Tried(report, request.stones);
}

}  // namespace pebblewalk
