#include <gtest/gtest.h>

#include <string>

#include "cli/CommandTable.h"
#include "cli/OptionTable.h"

namespace pebblewalk {
namespace {

// The help shows a value after an option exactly when the parser reads one, and an option goes
// only with another option of the same command.
TEST(CommandTable, OptionsAgreeWithTheOptionTable) {
  for (const CliCommand& command : CliCommands())
    for (const CommandOption& option : command.options) {
      SCOPED_TRACE(std::string(command.name) + " " + std::string(option.name));
      const OptionRule* rule = FindOptionRule(option.name);
      ASSERT_NE(rule, nullptr);
      EXPECT_TRUE(rule->aliasOf.empty());
      EXPECT_EQ(rule->value != OptionValue::None, !option.value.empty());
      EXPECT_FALSE(option.help.empty());
      if (!option.needs.empty()) {
        EXPECT_NE(FindCommandOption(command, option.needs), nullptr);
      }
    }
}

}  // namespace
}  // namespace pebblewalk
