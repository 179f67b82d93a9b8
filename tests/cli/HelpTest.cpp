#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "ManSynopsis.h"

namespace pebblewalk::cli_testing {
namespace {

// Each command of the usage, with its synopsis line ("pebblewalk-cli check [--count ...] FILE").
std::vector<std::pair<std::string, std::string>> Commands() {
  std::vector<std::pair<std::string, std::string>> commands;
  for (const std::string& line : UsageSynopsis(RunCli({"--help"}).out)) {
    std::istringstream words(line);
    std::string program, command;
    words >> program >> command;
    if (!command.starts_with("-")) commands.emplace_back(command, line);
  }
  return commands;
}

std::vector<std::string> Sorted(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  return words;
}

// A command's help opens with its synopsis and gives each option of it one line of its own,
// wherever --help stands among the arguments.
TEST(CommandHelp, GivesTheSynopsisAndOneLineForEachOption) {
  ASSERT_EQ(Commands().size(), 7U);
  for (const auto& [command, synopsis] : Commands()) {
    SCOPED_TRACE(command);
    const CliRun help = RunCli({command, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("usage: " + synopsis + "\n")) << help.out;
    const std::vector<std::string> options = HelpOptions(help.out);
    EXPECT_EQ(Sorted(options), Sorted(SynopsisOptions(synopsis)));
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("  -")) continue;
      EXPECT_LE(line.size(), 80U) << line;
      // The option, its value if any, and then words that say what it does.
      std::istringstream words(line);
      std::vector<std::string> all;
      for (std::string word; words >> word;) all.push_back(word);
      EXPECT_GE(all.size(), 4U) << line;
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{command, "-h"}, {command, "board.txt", "--json", "--help"}})
      EXPECT_EQ(RunCli(args).out, help.out) << ::testing::PrintToString(args);
  }
}

// The man page describes each option a command's help lists, as an item of its own.
TEST(CommandHelp, ManPageHasAnItemForEachOption) {
  const std::vector<std::string> tags = ManItemTags(ReadFile(PEBBLEWALK_CLI_MAN_PAGE));
  for (const auto& [command, synopsis] : Commands())
    for (const std::string& option : HelpOptions(RunCli({command, "--help"}).out)) {
      const bool described = std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) {
        return tag == option || tag.starts_with(option + " ");
      });
      EXPECT_TRUE(described) << command << " " << option;
    }
}

// A mistake on the command line gets one line saying what is wrong and one saying where to read
// more: the command's own help once the command is known.
TEST(UsageErrors, SayWhatIsWrongAndWhereToLook) {
  struct Case {
    std::vector<std::string> args;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {{}, "pebblewalk-cli: no command given\nTry 'pebblewalk-cli --help'.\n"},
      {{"play", "board.txt"},
       "pebblewalk-cli: unknown command \"play\"\nTry 'pebblewalk-cli --help'.\n"},
      {{"--version", "hint"},
       "pebblewalk-cli: --version takes nothing after it\nTry 'pebblewalk-cli --help'.\n"},
      {{"check", "--max", "3", "board.txt"},
       "pebblewalk-cli: --max goes with --count\nTry 'pebblewalk-cli check --help'.\n"},
      {{"render", "--time-limit", "1", "-o", "b.svg", "board.txt"},
       "pebblewalk-cli: --time-limit goes with --solution\nTry 'pebblewalk-cli render --help'.\n"},
      {{"hint", "--fast", "board.txt"},
       "pebblewalk-cli: unknown option --fast\nTry 'pebblewalk-cli hint --help'.\n"},
      {{"generate", "--size", "10"},
       "pebblewalk-cli: generate needs --size and --stones\n"
       "Try 'pebblewalk-cli generate --help'.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.lines);
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
