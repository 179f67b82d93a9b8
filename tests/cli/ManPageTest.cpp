/*
 * Holds the manual page's synopsis to the usage text the tool prints: both are reduced to lists of
 * plain lines and must match, order included. A second test feeds that reduction a small
 * hand-written page.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "ManSynopsis.h"

namespace pebblewalk::cli_testing {
namespace {

TEST(ManPage, SynopsisAgreesWithTheUsage) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> usage = UsageSynopsis(help.out);
  // Two empty lists would compare equal below, so an empty usage has to fail here.
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.front().substr(0, 20), "pebblewalk-cli hint ");
  EXPECT_EQ(ManSynopsis(ReadFile(PEBBLEWALK_CLI_MAN_PAGE)), usage);
}

TEST(ManPage, SynopsisReadsFontMacrosAsTheReaderSeesThem) {
  const std::string roff =
      ".SH NAME\nx\n.SH SYNOPSIS\n.B prog run\n.RB [ \\-\\-max\n.IR N ]]\n.I FILE\n.br\n"
      ".B prog\n.BR \\-\\-help \" | \" \\-\\-version\n.br\n"
      ".B prog at\n.RB [ \\-\\-at\n.IR \\(dqX\\ Y\\(dq ]\n.SH DESCRIPTION\n.B ignored\n";
  EXPECT_EQ(ManSynopsis(roff),
            (std::vector<std::string>{"prog run [--max N]] FILE", "prog --help | --version",
                                      "prog at [--at \"X Y\"]"}));
}

}  // namespace
}  // namespace pebblewalk::cli_testing
