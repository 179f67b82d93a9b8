// The measures as check writes them once their counting ran out of its budget: the counts are
// lower bounds, which the text says with "at least" and the JSON with exact false.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CheckReport.h"

namespace pebblewalk {
namespace {

CheckReport StoppedMeasures() {
  CheckReport report;
  report.hint = HintResult{HintOutcome::Mark, {3, 4}};
  BoardMeasures measures;
  measures.goodStarts = 1;
  measures.moves = 53;
  measures.forced = 14;
  measures.choices = 39;
  measures.start = {18446744073709551615ULL, 56};
  measures.steps = {6534850025, 52};
  measures.exact = false;
  measures.budget = 3000000;
  report.measures = measures;
  return report;
}

TEST(CheckReport, MeasuresThatStoppedAreLowerBounds) {
  const CheckReport report = StoppedMeasures();
  CliOptions options;
  options.measure = true;
  std::ostringstream text;
  WriteVerdictText(report, options, text);
  EXPECT_EQ(text.str(),
            "clearable: yes, from 3 4\n"
            "good starts: 1\n"
            "moves: 53 (14 forced, 39 choices)\n"
            "wrong starts: at least 18446744073709551615 dead ends, look-ahead at least 56\n"
            "wrong moves: at least 6534850025 dead ends, look-ahead at least 52\n"
            "measures: counting stopped after 3000000 positions; dead ends and look-ahead are "
            "lower bounds\n");
  std::ostringstream json;
  WriteCheckJson(report, options, json);
  EXPECT_NE(
      json.str().find(
          R"("start":[3,4],"measures":{"goodStarts":1,"moves":53,"forced":14,"choices":39,)"
          R"("start":{"deadEnds":18446744073709551615,"lookAhead":56},)"
          R"("steps":{"deadEnds":6534850025,"lookAhead":52},"exact":false},"stopped":false})"),
      std::string::npos)
      << json.str();
}

}  // namespace
}  // namespace pebblewalk
