// The making of a board stops when its cancel flag is raised, and says what it tried.
#include <gtest/gtest.h>

#include <atomic>

#include "making/generate/Generate.h"

namespace pebblewalk {
namespace {

class GenerateControlTest : public testing::TestWithParam<bool> {};

TEST_P(GenerateControlTest, ACancelRaisedDuringTheWorkStopsItWithWhatItTried) {
  const bool unique = GetParam();
  // Far past what either maker reaches, so only the cancel ends the work.
  const GenerateRequest request{29, unique ? 300 : 600, 1, unique};
  std::atomic<bool> cancel{false};
  int told = 0;
  const GenerateControl control{.cancel = &cancel, .progress = [&](const GenerateReport& report) {
                                  EXPECT_GE(report.attempts, 1);
                                  if (++told == 3) cancel = true;
                                }};
  GenerateReport report;
  EXPECT_FALSE(GeneratePuzzle(request, &report, control));
  EXPECT_TRUE(report.stopped);
  EXPECT_GE(told, 3);
  EXPECT_GE(report.attempts, 1);
  EXPECT_GT(report.mostStones, 1);
  EXPECT_LT(report.mostStones, request.stones);
}

TEST_P(GenerateControlTest, ACancelRaisedBeforeStartsNothing) {
  const std::atomic<bool> cancel{true};
  GenerateReport report;
  EXPECT_FALSE(
      GeneratePuzzle({10, 8, 1, GetParam()}, &report, {.cancel = &cancel, .progress = {}}));
  EXPECT_TRUE(report.stopped);
  EXPECT_EQ(report.attempts, 0);
}

INSTANTIATE_TEST_SUITE_P(Makers, GenerateControlTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "unique" : "walkLaid";
                         });

}  // namespace
}  // namespace pebblewalk
