/*
 * Checks the manual pages in the source tree against groff and against the tool's own --help. The
 * early tests go over each page in the folder; the later ones compare the tool's page, its NAME
 * line and SYNOPSIS, with the usage lines of the help text. ManSynopsis and UsageSynopsis both
 * reduce their input to lines with single blanks, so their lists compare directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "ManSynopsis.h"

namespace pebblewalk::cli_testing {
namespace {

// Every manual page the project installs, from the source tree.
std::vector<std::string> ManPages() {
  std::vector<std::string> pages;
  for (const auto& entry : std::filesystem::directory_iterator(PEBBLEWALK_MAN_DIR))
    pages.push_back(entry.path().string());
  // A directory iterator has no fixed order; sorting keeps failures in the same order from run to
  // run.
  std::sort(pages.begin(), pages.end());
  return pages;
}

TEST(ManPage, GroffHasNothingToWarnAbout) {
  // With an empty folder the loop would check nothing and pass.
  ASSERT_FALSE(ManPages().empty());
  for (const std::string& page : ManPages()) {
    // -z suppresses the typeset page and -ww turns on groff's full set of warnings, so text on
    // either stream is a complaint.
    const CliRun run = RunProgram({"groff", "-man", "-ww", "-z", page});
    EXPECT_EQ(run.status, 0) << page;
    EXPECT_EQ(run.out + run.err, "") << page;
  }
}

// The lines of a page whose macro is one of the alternating font macros and whose arguments
// hold two words in a row: .BR sets its arguments with nothing between them, so
// ".BR svg , for standard output" reads "svg,forstandardoutput". Groff sees nothing wrong.
std::vector<std::string> WordsRunTogether(const std::string& roff) {
  // Looks at the first and last characters only, so "," and "(6)" are no words, nor is a quoted "
  // FILE" that brings its own blank.
  const auto word = [](const std::string& arg) {
    return !arg.empty() && std::isalpha(static_cast<unsigned char>(arg.front())) != 0 &&
           std::isalpha(static_cast<unsigned char>(arg.back())) != 0;
  };
  std::vector<std::string> found;
  std::istringstream lines(roff);
  for (std::string line; std::getline(lines, line);) {
    const std::string macro = line.substr(0, line.find(' '));
    // A lone .B has two characters and is skipped here; in a line without a blank the whole line
    // is the macro.
    if (macro.size() != 3 || macro[0] != '.' || macro[1] == macro[2]) continue;
    if (std::string("BIR").find(macro[1]) == std::string::npos ||
        std::string("BIR").find(macro[2]) == std::string::npos)
      continue;
    const std::vector<std::string> args = MacroArguments(line.substr(macro.size()));
    for (std::size_t i = 1; i < args.size(); ++i)
      if (word(args[i - 1]) && word(args[i])) {
        // One report a line: "for standard" matches already, and "standard output" would add the
        // same line again.
        found.push_back(line);
        break;
      }
  }
  return found;
}

TEST(ManPage, AlternatingFontsRunNoWordsTogether) {
  EXPECT_EQ(WordsRunTogether(".BR svg , for standard output\n.BR svg ,\n.BR Pebblewalk (6)\n"
                             ".RI \\(dq x \" \" y \\(dq\n.IR OUT .png| OUT .svg\n"
                             ".BI hint \" FILE\"\n.B plain words\n"),
            std::vector<std::string>{".BR svg , for standard output"});
  for (const std::string& page : ManPages())
    EXPECT_EQ(WordsRunTogether(ReadFile(page)), std::vector<std::string>{}) << page;
}

// whatis and apropos show the NAME line alone, so it names every command.
TEST(ManPage, NameLineNamesEveryCommand) {
  const std::string roff = ReadFile(PEBBLEWALK_CLI_MAN_PAGE);
  const std::size_t name = roff.find(".SH NAME\n");
  ASSERT_NE(name, std::string::npos);
  const std::size_t start = name + 9;
  const std::string line = roff.substr(start, roff.find('\n', start) - start);
  const CliRun help = RunCli({"--help"});
  for (const std::string& usage : UsageSynopsis(help.out)) {
    std::istringstream words(usage);
    std::string program, command;
    words >> program >> command;
    // A usage line like "prog --help" has an option in the command's place, so there is no command
    // to look for.
    if (command.starts_with("-")) continue;
    EXPECT_NE(line.find(command), std::string::npos) << command << " in " << line;
  }
}

TEST(ManPage, SynopsisAgreesWithTheUsage) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> usage = UsageSynopsis(help.out);
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.front().substr(0, 20), "pebblewalk-cli hint ");
  EXPECT_EQ(ManSynopsis(ReadFile(PEBBLEWALK_CLI_MAN_PAGE)), usage);
}

TEST(ManPage, SynopsisReadsFontMacrosAsTheReaderSeesThem) {
  // The second entry's blanks around the bar come from a quoted argument, and the third entry is
  // ended by the next heading, not by .br.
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
