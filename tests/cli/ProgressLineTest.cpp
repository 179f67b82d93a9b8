// The progress line shows on a terminal only, and leaves nothing behind.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/ProgressLine.h"

namespace pebblewalk {
namespace {

TEST(ProgressLine, OnAPipeOrAFileNothingIsWritten) {
  std::ostringstream err;
  {
    // A width of 0 stands for output that is no terminal.
    ProgressLine line(err, 0);
    line.Show("generate: 1 attempt");
    line.Clear();
  }
  EXPECT_EQ(err.str(), "");
}

TEST(ProgressLine, OnATerminalOneLineIsRedrawnInPlaceAndErased) {
  std::ostringstream err;
  {
    ProgressLine line(err, 80);
    line.Show("generate: 1 attempt");
    EXPECT_EQ(err.str().find('\n'), std::string::npos);
    // The carriage return and the erase sequence clear the line before the text; the elapsed time
    // is matched only up to "0." because its digits vary.
    EXPECT_TRUE(err.str().starts_with("\r\x1b[Kgenerate: 1 attempt, 0.")) << err.str();
  }  // gone with the work
  // No Clear was called: leaving the block destroys the line object, and that erases the text.
  EXPECT_TRUE(err.str().ends_with(" s\r\x1b[K")) << err.str();
}

TEST(ProgressLine, ALineWiderThanTheTerminalIsCutSoItCanBeRedrawn) {
  std::ostringstream err;
  ProgressLine line(err, 20);
  line.Show("generate: 12 attempts, the longest reached 34 of 60 stones");
  // 19 characters of text for 20 columns: the last column stays free.
  EXPECT_EQ(err.str(), "\r\x1b[Kgenerate: 12 attemp");
}

}  // namespace
}  // namespace pebblewalk
